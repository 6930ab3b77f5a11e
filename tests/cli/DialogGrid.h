// The in-memory dialog's grid as kavlet-cli writes grids: 81 characters, a
// cell's digit, or "." for any other text ("0", markers).
#pragma once

#include <string>

#include "controls/TextControls.h"

inline std::string DialogGrid(const TextDialog& dialog)
{
    std::string line;
    for (const TextControl& cell : dialog.cells) {
        const std::string& text = cell.Text();
        line += text.size() == 1 && text[0] >= '1' && text[0] <= '9' ? text[0] : '.';
    }
    return line;
}
