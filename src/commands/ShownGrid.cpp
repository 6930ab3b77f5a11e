// The recording cell buttons of a solve and the redraw from the state.
#include "commands/ShownGrid.h"

#include "commands/Grid.h"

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
    // A value outside 0..9 has no digit text to match its record.
    for (int i = 0; i < 81; ++i) {
        const int v = state.values.cells[i];
        if (v != shown_[i] || static_cast<unsigned>(v) > 9u)
            SetNumberText(recorders_[i], v);
    }
}
