#include "session/CellLooks.h"

#include "board/CellText.h"
#include "solver/BoxOfCell.h"

void CellLooks::SetAmbiguous(const bool ambiguous[81])
{
    ambiguousCells_ = 0;
    for (int i = 0; i < 81; ++i) {
        ambiguous_[i] = ambiguous[i];
        ambiguousCells_ += ambiguous[i] ? 1 : 0;
    }
    Recompute();
}

void CellLooks::ClearAmbiguous()
{
    if (ambiguousCells_ == 0)
        return;
    const bool none[81] = {};
    SetAmbiguous(none);
}

void CellLooks::Follow(const std::string texts[81])
{
    for (int i = 0; i < 81; ++i)
        texts_[i] = texts[i];
    Recompute();
}

void CellLooks::SetFocusCell(int cell)
{
    if (focusCell_ == cell)
        return;
    focusCell_ = cell;
    Recompute();
}

void CellLooks::Recompute()
{
    int values[81];
    for (int i = 0; i < 81; ++i) {
        const int v = CellValue(texts_[i]);
        values[i] = v >= 1 && v <= 9 ? v : 0;
    }
    const auto together = [](int a, int b) {
        return a / 9 == b / 9 || a % 9 == b % 9 || BoxOfCell(a / 9, a % 9) == BoxOfCell(b / 9, b % 9);
    };
    const int focusValue = focusCell_ >= 0 ? values[focusCell_] : 0;
    for (int i = 0; i < 81; ++i) {
        bool conflict = false;
        for (int j = 0; j < 81 && !conflict && values[i] != 0; ++j)
            conflict = j != i && values[j] == values[i] && together(i, j);
        CellLook& look = wanted_[i];
        look.kind = kinds_[i];
        look.ambiguous = ambiguous_[i];
        look.conflict = conflict;
        look.highlighted = focusCell_ >= 0 && i != focusCell_
                           && (together(i, focusCell_) || (focusValue != 0 && values[i] == focusValue));
        look.description = CellDescription(texts_[i], look.kind, look.ambiguous, look.conflict);
    }
}
