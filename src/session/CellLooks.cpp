#include "session/CellLooks.h"

#include "board/CellText.h"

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

void CellLooks::Recompute()
{
    for (int i = 0; i < 81; ++i) {
        CellLook& look = wanted_[i];
        look.kind = kinds_[i];
        look.ambiguous = ambiguous_[i];
        look.description = CellDescription(texts_[i]);
    }
}
