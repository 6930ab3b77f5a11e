/*
 * Works out each cell's kind from its texts before and after a command, and puts kinds into words.
 * UpdateKinds first settles for the whole board what the command amounts to and which kind a
 * solve's new digits get, then rewrites the kinds in place, cell by cell.
 */
#include "session/CellKinds.h"

#include "board/CellText.h"
#include "model/Houses.h"

const char* KindName(CellKind kind)
{
    switch (kind) {
    case CellKind::Empty:
        return "empty";
    case CellKind::Given:
        return "given";
    case CellKind::Found:
        return "found";
    case CellKind::Tried:
        return "tried";
    case CellKind::Mark:
        break;
    }
    return "mark";
}

namespace {

// Every cell holds 1 to 9 and no digit repeats in a row, column or box.
bool IsSolvedBoard(const std::string texts[81])
{
    // Bit v of seen[house] is set once digit v has been met there; a 5 sets 32, and a second 5 in
    // that house fails the test.
    int seen[27] = {};
    for (int i = 0; i < 81; ++i) {
        const int v = CellValue(texts[i]);
        if (v < 1 || v > 9)
            return false;
        const int bit = 1 << v;
        for (const int house : Houses().houses[i]) {
            if (seen[house] & bit)
                return false;
            seen[house] |= bit;
        }
    }
    return true;
}

}  // namespace

void UpdateKinds(CellKind kinds[81], const std::string before[81], const std::string after[81], BoardChange change)
{
    // A Load or Paste that left every text as it was (a cancelled Load)
    // brings no new puzzle.
    if (change == BoardChange::Replace) {
        bool same = true;
        for (int i = 0; i < 81 && same; ++i)
            same = before[i] == after[i];
        if (same)
            change = BoardChange::Edit;
    }
    // One verdict serves the whole board: a single empty cell or repeated digit makes every digit
    // this solve placed Tried.
    const CellKind placed = change == BoardChange::Solve && !IsSolvedBoard(after) ? CellKind::Tried : CellKind::Found;
    for (int i = 0; i < 81; ++i) {
        const int v = CellValue(after[i]);
        // Empty cells and marks are settled first, so the branches below deal only with digits 1
        // to 9.
        if (v == 0) {
            kinds[i] = CellKind::Empty;
        } else if (v < 0 || v > 9) {
            kinds[i] = CellKind::Mark;
        } else if (change == BoardChange::Hint && before[i] != after[i]) {
            kinds[i] = CellKind::Found;
        } else if (change == BoardChange::Solve) {
            // A digit that stood there before the solve becomes given, even if an earlier solve
            // had found it.
            kinds[i] = CellValue(before[i]) == v ? CellKind::Given : placed;
        } else if (change != BoardChange::Replace && before[i] == after[i]
                   && (kinds[i] == CellKind::Found || kinds[i] == CellKind::Tried)) {
            // kinds[i] stays.
        } else {
            kinds[i] = CellKind::Given;
        }
    }
}

std::string CellDescription(const std::string& text, CellKind kind, bool ambiguous, bool conflict)
{
    const int v = CellValue(text);
    std::string description;
    // The kind is worded only for digits 1 to 9; otherwise the text's value alone decides.
    if (v == 0)
        description = "empty";
    else if (v < 0 || v > 9)
        description = std::to_string(v) + (v == -3 ? ", repeated digit" : ", mark");
    else
        description = std::to_string(v) + ", " + KindName(kind);
    if (ambiguous)
        description += ", ambiguous";
    if (conflict)
        description += ", conflict";
    return description;
}
