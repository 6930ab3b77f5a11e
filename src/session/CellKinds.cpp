#include "session/CellKinds.h"

#include "board/CellText.h"

const char* KindName(CellKind kind)
{
    switch (kind) {
    case CellKind::Empty:
        return "empty";
    case CellKind::Given:
        return "given";
    case CellKind::Found:
        return "found";
    case CellKind::Mark:
        break;
    }
    return "mark";
}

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
    for (int i = 0; i < 81; ++i) {
        const int v = CellValue(after[i]);
        if (v == 0) {
            kinds[i] = CellKind::Empty;
        } else if (v < 0 || v > 9) {
            kinds[i] = CellKind::Mark;
        } else if (change == BoardChange::Hint && before[i] != after[i]) {
            kinds[i] = CellKind::Found;
        } else if (change == BoardChange::Solve) {
            kinds[i] = CellValue(before[i]) == v ? CellKind::Given : CellKind::Found;
        } else if (change != BoardChange::Replace && before[i] == after[i] && kinds[i] == CellKind::Found) {
            kinds[i] = CellKind::Found;
        } else {
            kinds[i] = CellKind::Given;
        }
    }
}

std::string CellDescription(const std::string& text)
{
    const int v = CellValue(text);
    if (v == 0)
        return "empty";
    return std::to_string(v);
}
