// The control surface: the few operations the logic performs on the dialog's
// controls. Every command works through it, so a command cannot tell the Qt
// dialog from the in-memory controls that tests and benchmarks use.
#pragma once

#include <string>

// A text control: an edit box or a push button.
class Control {
public:
    virtual ~Control() = default;

    virtual void SetText(const std::string& text) = 0;
    // The whole current text.
    virtual std::string GetText() const = 0;
    // At most n - 1 characters of the text (nothing for n < 2).
    std::string GetText(int n) const;
    // The first line of the text, cut to n - 1 characters.
    std::string GetLine(int n) const;
    // Repaints the control at once, so a new text shows while a command runs.
    virtual void Refresh() {}
};

// The mode list: a drop-down list with an editable field.
class ListControl {
public:
    virtual ~ListControl() = default;

    // The selected index, or -1 when the field's text matches no item.
    virtual int GetSelection() const = 0;
    virtual void SetSelection(int index) = 0;
};

// The 9x9 cell buttons, rows first.
class CellButtons {
public:
    Control& At(int row, int col) const { return *cells_[9 * row + col]; }
    void Bind(int row, int col, Control& cell) { cells_[9 * row + col] = &cell; }

private:
    Control* cells_[81] = {};
};

// Everything a command touches: the boxes, the mode list, the cells, the alert.
class DialogControls {
public:
    virtual ~DialogControls() = default;

    virtual Control& Message() = 0;
    virtual Control& FilledCells() = 0;
    virtual Control& Solutions() = 0;
    virtual Control& Percent() = 0;
    virtual Control& Seed() = 0;
    virtual ListControl& Mode() = 0;
    virtual CellButtons& Cells() = 0;
    // A modal message with a stop icon; returns when dismissed.
    virtual void Alert(const std::string& text) = 0;
};
