// The cells put in are drawn half the time from those where two solutions
// of the cleared board differ, which are the ones that can bring it back to
// one solution; the other half from every empty orbit, so that the move can
// also reach puzzles with redundant givens.
#include "generator/NeighbourMove.h"

#include <vector>

#include "generator/SolutionGrid.h"
#include "model/Random.h"
#include "solver/SolutionCounter.h"

namespace {

bool AllGiven(const Luach& board, const std::vector<int>& orbit)
{
    for (int cell : orbit) {
        if (board.cells[cell] == 0)
            return false;
    }
    return true;
}

bool AllEmpty(const Luach& board, const std::vector<int>& orbit)
{
    for (int cell : orbit) {
        if (board.cells[cell] != 0)
            return false;
    }
    return true;
}

bool Differ(const Luach& a, const Luach& b, const std::vector<int>& orbit)
{
    for (int cell : orbit) {
        if (a.cells[cell] != b.cells[cell])
            return true;
    }
    return false;
}

// Takes one element of pool at a drawn place away and returns it.
int TakeDrawn(std::vector<int>& pool)
{
    const int at = IndexFromDraw(static_cast<int>(pool.size()), NextRandom());
    const int taken = pool[static_cast<size_t>(at)];
    pool[static_cast<size_t>(at)] = pool.back();
    pool.pop_back();
    return taken;
}

void Remove(std::vector<int>& pool, int value)
{
    for (size_t i = 0; i < pool.size(); ++i) {
        if (pool[i] == value) {
            pool[i] = pool.back();
            pool.pop_back();
            return;
        }
    }
}

}  // namespace

bool MoveToNeighbour(const Luach& puzzle, const NeighbourMove& move, Luach& moved)
{
    if (!puzzle.HoldsOnlyDigits() || move.remove < 0 || move.add < 0 || move.remove + move.add == 0)
        return false;
    const std::vector<std::vector<int>>& orbits = OrbitsOf(move.symmetry);
    std::vector<int> given, empty;
    for (size_t i = 0; i < orbits.size(); ++i) {
        if (AllGiven(puzzle, orbits[i]))
            given.push_back(static_cast<int>(i));
        else if (AllEmpty(puzzle, orbits[i]))
            empty.push_back(static_cast<int>(i));
    }
    if (static_cast<int>(given.size()) < move.remove || static_cast<int>(empty.size()) < move.add)
        return false;

    moved = puzzle;
    for (int i = 0; i < move.remove; ++i) {
        for (int cell : orbits[static_cast<size_t>(TakeDrawn(given))])
            moved.cells[cell] = 0;
    }
    if (move.add > 0) {
        const SolutionCount cleared = CountSolutions(moved, 2);
        if (cleared.found == 0)
            return false;
        const Luach& source = cleared.found == 2 && NextRandom() % 2 == 1 ? cleared.second : cleared.first;
        std::vector<int> differing;
        if (cleared.found == 2) {
            for (int orbit : empty) {
                if (Differ(cleared.first, cleared.second, orbits[static_cast<size_t>(orbit)]))
                    differing.push_back(orbit);
            }
        }
        for (int i = 0; i < move.add; ++i) {
            const bool fromDiffering = !differing.empty() && NextRandom() % 2 == 0;
            const int orbit = TakeDrawn(fromDiffering ? differing : empty);
            Remove(fromDiffering ? empty : differing, orbit);
            for (int cell : orbits[static_cast<size_t>(orbit)])
                moved.cells[cell] = source.cells[cell];
        }
    }
    return CountSolutions(moved, 2).count == 1;
}
