// The look of the 81 cells, apart from any widget: each cell's kind, whether
// it is marked ambiguous, whether its digit repeats in its row, column or box,
// whether it is highlighted around the focused cell (its row, column and
// box, and the cells holding its digit), and the text its
// description was made from. It knows which cells changed since the looks
// were last drawn, so a step redraws only those. The dialog draws it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "session/CellKinds.h"

// A cell's part in the hint on show: none, a cell that proves a step, a
// cell a step eliminates from (or the typed digit to take back), or the
// cell that gets the digit the hint leads to.
enum class HintMark { None, Proof, Target, Placement };

// "proof", "target", "placement", or "" for none.
const char* HintMarkName(HintMark mark);

struct CellLook {
    CellKind kind = CellKind::Empty;
    bool ambiguous = false;
    bool conflict = false;
    bool highlighted = false;
    HintMark hint = HintMark::None;
    // An empty cell's candidates (bit d for digit d) while candidates are
    // shown, else 0; struck holds those the hint on show eliminates.
    std::uint16_t candidates = 0;
    std::uint16_t struck = 0;
    // The accessible description: digit, kind and marks.
    std::string description;

    bool operator==(const CellLook& other) const
    {
        return kind == other.kind && ambiguous == other.ambiguous && conflict == other.conflict
               && highlighted == other.highlighted && hint == other.hint && candidates == other.candidates
               && struck == other.struck && description == other.description;
    }
    bool operator!=(const CellLook& other) const { return !(*this == other); }
};

class CellLooks {
public:
    // The kinds, as the undo history keeps and restores them.
    CellKind* Kinds() { return kinds_; }
    const CellKind* Kinds() const { return kinds_; }

    // The cells where two solutions differ; kept until ClearAmbiguous.
    void SetAmbiguous(const bool ambiguous[81]);
    void ClearAmbiguous();
    bool AnyAmbiguous() const { return ambiguousCells_ > 0; }

    // The hint on show: its proving and target cells, and the candidates it
    // eliminates (cell, digit); kept until ClearHint.
    // A cell in two lists reads as the later one: placed over targets over
    // proving.
    void SetHint(const std::vector<int>& proving, const std::vector<int>& targets,
                 const std::vector<std::pair<int, int>>& eliminated, const std::vector<int>& placed = {});
    void ClearHint();

    // Whether empty cells show their candidates.
    void ShowCandidates(bool shown);
    bool CandidatesShown() const { return candidatesShown_; }

    // The focused cell (0..80), or -1 when no cell has the focus.
    void SetFocusCell(int cell);

    // The looks for the cell texts now shown (row by row).
    void Follow(const std::string texts[81]);

    const CellLook& At(int cell) const { return wanted_[cell]; }

    // Calls draw(cell, look, drawn) for every cell whose look differs from the
    // one drawn last (drawn is nullptr before the first drawing), then takes
    // the new looks as drawn.
    template <typename Draw>
    void DrawChanged(Draw draw)
    {
        for (int i = 0; i < 81; ++i) {
            if (everDrawn_ && drawn_[i] == wanted_[i])
                continue;
            draw(i, wanted_[i], everDrawn_ ? &drawn_[i] : nullptr);
            drawn_[i] = wanted_[i];
        }
        everDrawn_ = true;
    }

private:
    // Whether the looks were never computed or the kinds were changed
    // through Kinds() since: a setter whose own input is unchanged
    // recomputes only then.
    bool Stale() const;
    void Recompute();

    CellKind kinds_[81] = {};
    CellKind computedKinds_[81] = {};
    bool hintShown_ = false;
    bool computed_ = false;
    bool ambiguous_[81] = {};
    HintMark hint_[81] = {};
    std::uint16_t struck_[81] = {};
    bool candidatesShown_ = false;
    int ambiguousCells_ = 0;
    int focusCell_ = -1;
    std::string texts_[81];
    CellLook wanted_[81];
    CellLook drawn_[81];
    bool everDrawn_ = false;
};
