/*
 * Keeps the inputs that shape the cells' looks and rebuilds all 81 wanted looks from them in
 * Recompute. The setters store their input and then rebuild, with early returns when nothing has
 * changed. Kinds can also change through the pointer from Kinds(), without a setter call, so Stale
 * compares them with the copy used by the last rebuild.
 */
#include "session/CellLooks.h"

#include <algorithm>

#include "board/CellText.h"
#include "model/Houses.h"

namespace {

// "1 4 7".
std::string CandidateWords(std::uint16_t candidates)
{
    std::string words;
    for (int d = 1; d <= 9; ++d) {
        // Bit d stands for digit d: 0x92 has bits 1, 4 and 7 set and gives "1 4 7".
        if (candidates & (1u << d)) {
            if (!words.empty())
                words += ' ';
            words += static_cast<char>('0' + d);
        }
    }
    return words;
}

}  // namespace

bool CellLooks::Stale() const
{
    return !computed_ || !std::equal(kinds_, kinds_ + 81, computedKinds_);
}

void CellLooks::SetAmbiguous(const bool ambiguous[81])
{
    if (std::equal(ambiguous, ambiguous + 81, ambiguous_) && !Stale())
        return;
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
    // Going through SetAmbiguous also brings the count back to 0.
    const bool none[81] = {};
    SetAmbiguous(none);
}

void CellLooks::SetHint(const std::vector<int>& proving, const std::vector<int>& targets,
                        const std::vector<std::pair<int, int>>& eliminated, const std::vector<int>& placed)
{
    const bool shown = !proving.empty() || !targets.empty() || !eliminated.empty() || !placed.empty();
    // Only going from no hint to no hint is skipped; a hint that is shown is always applied, even
    // if it equals the last one.
    if (!shown && !hintShown_ && !Stale())
        return;
    hintShown_ = shown;
    // Wiping the old marks first keeps two hints from mixing.
    for (int i = 0; i < 81; ++i) {
        hint_[i] = HintMark::None;
        struck_[i] = 0;
    }
    for (const int cell : proving)
        hint_[cell] = HintMark::Proof;
    // A cell that proves a step and is changed by it reads as a target.
    for (const int cell : targets)
        hint_[cell] = HintMark::Target;
    for (const int cell : placed)
        hint_[cell] = HintMark::Placement;
    // A cell can lose several digits, so the bits are combined: 3 and 5 give 8 + 32 = 40.
    for (const auto& [cell, digit] : eliminated)
        struck_[cell] |= static_cast<std::uint16_t>(1u << digit);
    Recompute();
}

void CellLooks::ClearHint()
{
    SetHint({}, {}, {});
}

void CellLooks::ShowCandidates(bool shown)
{
    if (candidatesShown_ == shown && !Stale())
        return;
    candidatesShown_ = shown;
    Recompute();
}

void CellLooks::Follow(const std::string texts[81])
{
    if (std::equal(texts, texts + 81, texts_) && !Stale())
        return;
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
    // From here Stale is false until a kind changes again.
    std::copy(kinds_, kinds_ + 81, computedKinds_);
    computed_ = true;
    int values[81];
    for (int i = 0; i < 81; ++i) {
        const int v = CellValue(texts_[i]);
        // Marks count as 0, so they neither conflict nor match the focused digit.
        values[i] = v >= 1 && v <= 9 ? v : 0;
    }
    const int focusValue = focusCell_ >= 0 ? values[focusCell_] : 0;
    for (int i = 0; i < 81; ++i) {
        bool conflict = false;
        // Stops at the first peer with the same digit; a cell without a digit never enters the
        // loop.
        for (int k = 0; k < kPeers && !conflict && values[i] != 0; ++k)
            conflict = values[Houses().peers[i][k]] == values[i];
        CellLook& look = wanted_[i];
        look.kind = kinds_[i];
        look.ambiguous = ambiguous_[i];
        look.conflict = conflict;
        // The focused cell itself is not highlighted, and an empty one highlights only its peers.
        look.highlighted = focusCell_ >= 0 && i != focusCell_
                           && (Sees(i, focusCell_) || (focusValue != 0 && values[i] == focusValue));
        look.description = CellDescription(texts_[i], look.kind, look.ambiguous, look.conflict);
        look.hint = hint_[i];
        // Tests the text again rather than values[i], where a mark is also 0 and would get
        // candidates.
        look.candidates =
            candidatesShown_ && CellValue(texts_[i]) == 0 ? static_cast<std::uint16_t>(CandidateBits(values, i)) : 0;
        // Keeps only digits that are still candidates: striking 3 and 4 from 1 4 7 leaves 4.
        look.struck = look.candidates & struck_[i];
        if (look.candidates != 0)
            look.description += ", candidates " + CandidateWords(look.candidates);
    }
}

const char* HintMarkName(HintMark mark)
{
    switch (mark) {
    case HintMark::Proof:
        return "proof";
    case HintMark::Placement:
        return "placement";
    case HintMark::Target:
        return "target";
    case HintMark::None:
        break;
    }
    return "";
}
