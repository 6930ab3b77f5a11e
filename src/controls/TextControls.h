// The in-memory control surface: plain texts, no window. Tests and
// benchmarks run every command on it; it starts with the dialog's start texts.
#pragma once

#include <string>
#include <vector>

#include "controls/Controls.h"

class TextControl : public Control {
public:
    explicit TextControl(std::string text = std::string()) : text_(std::move(text)) {}

    void SetText(const std::string& text) override { text_ = text; }
    std::string GetText() const override { return text_; }
    using Control::GetText;
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

class TextListControl : public ListControl {
public:
    int GetSelection() const override { return selection_; }
    void SetSelection(int index) override { selection_ = index; }

private:
    int selection_ = 0;
};

class TextDialog : public DialogControls {
public:
    TextDialog();
    // The cell buttons point into this object.
    TextDialog(const TextDialog&) = delete;
    TextDialog& operator=(const TextDialog&) = delete;

    Control& Message() override { return message; }
    Control& FilledCells() override { return filledCells; }
    Control& Solutions() override { return solutions; }
    Control& Percent() override { return percent; }
    Control& Seed() override { return seed; }
    ListControl& Mode() override { return mode; }
    CellButtons& Cells() override { return cellButtons; }
    void Alert(const std::string& text) override { alerts.push_back(text); }

    // The 81 cell texts, row-major.
    std::vector<std::string> CellTexts() const;

    TextControl message;
    TextControl filledCells{"0"};
    TextControl solutions{"0"};
    TextControl percent{"50"};
    TextControl seed{" "};
    TextListControl mode;
    TextControl cells[81];
    CellButtons cellButtons;
    std::vector<std::string> alerts;
};
