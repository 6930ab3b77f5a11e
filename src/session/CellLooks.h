// The look of the 81 cells, apart from any widget: each cell's kind, whether
// it is marked ambiguous, whether its digit repeats in its row, column or box,
// whether it is highlighted around the focused cell (its row, column and
// box, and the cells holding its digit), and the text its
// description was made from. It knows which cells changed since the looks
// were last drawn, so a step redraws only those. The dialog draws it.
#pragma once

#include <string>

#include "session/CellKinds.h"

struct CellLook {
    CellKind kind = CellKind::Empty;
    bool ambiguous = false;
    bool conflict = false;
    bool highlighted = false;
    // The accessible description: digit, kind and marks.
    std::string description;

    bool operator==(const CellLook& other) const
    {
        return kind == other.kind && ambiguous == other.ambiguous && conflict == other.conflict
               && highlighted == other.highlighted && description == other.description;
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
    void Recompute();

    CellKind kinds_[81] = {};
    bool ambiguous_[81] = {};
    int ambiguousCells_ = 0;
    int focusCell_ = -1;
    std::string texts_[81];
    CellLook wanted_[81];
    CellLook drawn_[81];
    bool everDrawn_ = false;
};
