// RecordingDialog: the in-memory dialog, with a message box that keeps every
// text set on it, for tests that check the messages a command passes through.
#pragma once

#include <string>
#include <vector>

#include "controls/TextControls.h"

class RecordingDialog : public TextDialog {
public:
    Control& Message() override { return recorder_; }
    const std::vector<std::string>& Messages() const { return recorder_.texts; }
    std::string LastMessage() const { return recorder_.GetText(); }

private:
    struct Recorder : TextControl {
        void SetText(const std::string& text) override
        {
            TextControl::SetText(text);
            texts.push_back(text);
        }
        std::vector<std::string> texts;
    };
    Recorder recorder_;
};
