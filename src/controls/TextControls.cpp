#include "controls/TextControls.h"

TextDialog::TextDialog()
{
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            cells[9 * r + c].SetText(" 0");
            cellButtons.Bind(r, c, cells[9 * r + c]);
        }
    }
}

void TextDialog::SetBoard(const std::string& board81)
{
    for (int i = 0; i < 81; ++i) {
        const char ch = i < static_cast<int>(board81.size()) ? board81[static_cast<size_t>(i)] : '0';
        cells[i].SetText(ch >= '1' && ch <= '9' ? std::string(1, ch) : std::string("0"));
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
