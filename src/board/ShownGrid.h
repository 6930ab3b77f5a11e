// ShownGrid: the cell buttons as one solve writes them, with a record of what
// each one shows. The solve hands its cells to the passes and the guess step,
// so every text it writes passes through the record, and after an unwind the
// grid is brought in step with the state by writing only the cells whose
// record differs from it. Nothing is read back from the buttons.
#pragma once

#include <string>

#include "controls/Controls.h"
#include "solver/Soduco.h"

class ShownGrid {
public:
    // Writes go on to the buttons of grid; at first no cell's text is known.
    explicit ShownGrid(CellButtons& grid);
    ShownGrid(const ShownGrid&) = delete;
    ShownGrid& operator=(const ShownGrid&) = delete;

    // The buttons to write through.
    CellButtons& Cells() { return cells_; }
    // Every cell shows the state's value ("%d"), as WriteGrid would leave it.
    void Show(const Soduco& state);

private:
    static constexpr int kUnknown = -1;

    // A cell button that notes each text written through it in its record.
    class RecordingCell : public Control {
    public:
        void SetText(const std::string& text) override;
        std::string GetText() const override { return button->GetText(); }
        using Control::GetText;
        void Refresh() override { button->Refresh(); }

        Control* button = nullptr;
        int* shown = nullptr;
    };

    // Invariant: shown_[i] is the digit d when the last text written to
    // cell i is DigitText(d), and kUnknown when it is any other text or none
    // has been written.
    int shown_[81];
    RecordingCell recorders_[81];
    CellButtons cells_;
};
