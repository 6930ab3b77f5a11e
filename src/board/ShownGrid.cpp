// The recording cell buttons of a solve and the redraw from the state.
#include "board/ShownGrid.h"

#include "board/CellText.h"

ShownGrid::ShownGrid(CellButtons& grid)
{
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const int i = 9 * r + c;
            shown_[i] = kUnknown;
            recorders_[i].button = &grid.At(r, c);
            recorders_[i].shown = &shown_[i];
            cells_.Bind(r, c, recorders_[i]);
        }
    }
}

void ShownGrid::RecordingCell::SetText(const std::string& text)
{
    button->SetText(text);
    const unsigned digit = static_cast<unsigned char>(text[0]) - '0';
    *shown = text.size() == 1 && digit <= 9 ? static_cast<int>(digit) : kUnknown;
}

void ShownGrid::Show(const Soduco& state)
{
    // A cell is written when its value differs from its record, or lies
    // outside 0..9 and so has no digit text to match.
    const int* values = state.values.cells;
    for (int i = 0; i < 81; ++i) {
        if (values[i] != shown_[i] || static_cast<unsigned>(values[i]) > 9u)
            WriteCellValue(recorders_[i], values[i]);
    }
}
