/*
 * Fills and binds the in-memory dialog's cells and copies out their texts.
 */
#include "controls/TextControls.h"

TextDialog::TextDialog()
{
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            cells[9 * r + c].SetText(" 0");
            // At(r, c) dereferences a null pointer until its cell is bound.
            cellButtons.Bind(r, c, cells[9 * r + c]);
        }
    }
}

std::vector<std::string> TextDialog::CellTexts() const
{
    std::vector<std::string> texts;
    texts.reserve(81);
    for (const TextControl& cell : cells)
        texts.push_back(cell.Text());
    return texts;
}
