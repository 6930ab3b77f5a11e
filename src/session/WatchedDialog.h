// The control surface a command runs on inside the session: every control is
// the dialog's own, and the message box also counts what is written to it,
// so the session can tell whether a command said anything.
#pragma once

#include <string>

#include "controls/Controls.h"

// The dialog's message box, asked for at each use, so that the dialog may
// still be in the making when the session is.
class CountedMessage : public Control {
public:
    explicit CountedMessage(DialogControls& dialog) : dialog_(dialog) {}

    void SetText(const std::string& text) override
    {
        ++writes_;
        dialog_.Message().SetText(text);
    }
    std::string GetText() const override { return dialog_.Message().GetText(); }
    using Control::GetText;
    void Refresh() override { dialog_.Message().Refresh(); }
    // How many texts were set, the same text included.
    unsigned Writes() const { return writes_; }

private:
    DialogControls& dialog_;
    unsigned writes_ = 0;
};

class WatchedDialog : public DialogControls {
public:
    explicit WatchedDialog(DialogControls& dialog) : dialog_(dialog), message_(dialog) {}

    Control& Message() override { return message_; }
    Control& FilledCells() override { return dialog_.FilledCells(); }
    Control& Solutions() override { return dialog_.Solutions(); }
    Control& Percent() override { return dialog_.Percent(); }
    Control& Seed() override { return dialog_.Seed(); }
    ListControl& Mode() override { return dialog_.Mode(); }
    CellButtons& Cells() override { return dialog_.Cells(); }
    void Alert(const std::string& text) override { dialog_.Alert(text); }

    unsigned MessageWrites() const { return message_.Writes(); }

private:
    DialogControls& dialog_;
    CountedMessage message_;
};
