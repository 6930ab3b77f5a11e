// Whether the carving can still clear a cell: every pick the random draws
// could make, in every orientation, tried without drawing or recording.
#include "generator/Carving.h"

bool AnyCellRemovable(const Soduco& state)
{
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const int digit = state.values.At(r, c);
            if (digit == 0)
                continue;
            const Element pick(r, c, digit);
            if (FindSingleCandidate(state, pick).row >= 0)
                return true;
            if (FindBandPattern(state, pick, kBandOfRows).result.row >= 0)
                return true;
            if (FindBandPattern(state, pick, kBandOfColumns).result.row >= 0)
                return true;
        }
    }
    return false;
}
