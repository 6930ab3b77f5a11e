// The recording cell buttons of a solve and the redraw from the state.
#include "commands/ShownGrid.h"

#include "commands/Grid.h"

ShownGrid::ShownGrid(CellButtons& grid)
{
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            RecordingCell& record = records_[9 * r + c];
            record.button = &grid.At(r, c);
            cells_.Bind(r, c, record);
        }
    }
}

void ShownGrid::RecordingCell::SetText(const std::string& text)
{
    button->SetText(text);
    shown = text.size() == 1 && text[0] >= '0' && text[0] <= '9' ? text[0] - '0' : kUnknown;
}

void ShownGrid::Show(const Soduco& state)
{
    for (int i = 0; i < 81; ++i) {
        const int v = state.values.cells[i];
        if (v != records_[i].shown || v == RecordingCell::kUnknown)
            SetNumberText(records_[i], v);
    }
}
