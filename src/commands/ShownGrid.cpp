// The recording cell buttons of a solve and the redraw from the state.
#include "commands/ShownGrid.h"

#include "commands/Grid.h"
#include "base/Lanes.h"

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
    // Cell i is written when its value differs from its record, or lies
    // outside 0..9 and so has no digit text to match. Eight cells are
    // compared at once; the last one on its own.
    const int* values = state.values.cells;
    for (int first = 0; first + Lanes::kCount <= 81; first += Lanes::kCount) {
        const Lanes cells = Lanes::LoadClamped(values + first);
        unsigned redraw = Differ(cells, Lanes::LoadClamped(shown_ + first)) | cells.Outside(0, 9);
        for (; redraw != 0; redraw &= redraw - 1) {
            const int i = first + __builtin_ctz(redraw);
            SetNumberText(recorders_[i], values[i]);
        }
    }
    const int v = values[80];
    if (v != shown_[80] || static_cast<unsigned>(v) > 9u)
        SetNumberText(recorders_[80], v);
}
