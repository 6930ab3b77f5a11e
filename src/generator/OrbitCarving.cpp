/*
 * Decides whether orbits of givens can go without a second solution. CarveOrbits clears orbits in
 * the caller's grid and puts back those that fail, while IsOrbitMinimal tries each on a copy. Both
 * put every trial to HasOneSolution, so a puzzle without a solution fails as one with several
 * does.
 */
#include "generator/OrbitCarving.h"

#include "solver/SolutionCounter.h"

bool HasOneSolution(const Luach& puzzle)
{
    return CountSolutions(puzzle, 2).count == 1;
}

int CarveOrbits(Luach& puzzle, Symmetry symmetry, const std::vector<int>& order, const CarveTest& test)
{
    const std::vector<std::vector<int>>& orbits = OrbitsOf(symmetry);
    int cleared = 0;
    for (int index : order) {
        const std::vector<int>& orbit = orbits[static_cast<size_t>(index)];
        // Four is the largest orbit, reached under Rotate90.
        int kept[4];
        bool allGiven = true;
        for (size_t i = 0; i < orbit.size(); ++i) {
            kept[i] = puzzle.cells[orbit[i]];
            allGiven = allGiven && kept[i] != 0;
        }
        // An index repeated in order after its orbit was cleared stops here, so it is not counted
        // twice.
        if (!allGiven)
            continue;
        for (int cell : orbit)
            puzzle.cells[cell] = 0;
        if (HasOneSolution(puzzle) && (!test || test(puzzle))) {
            ++cleared;
            continue;
        }
        for (size_t i = 0; i < orbit.size(); ++i)
            puzzle.cells[orbit[i]] = kept[i];
    }
    return cleared;
}

bool IsMinimal(const Luach& puzzle)
{
    // Under None each orbit is a single cell.
    return IsOrbitMinimal(puzzle, Symmetry::None);
}

bool IsOrbitMinimal(const Luach& puzzle, Symmetry symmetry)
{
    if (!HasOneSolution(puzzle))
        return false;
    Luach trial = puzzle;
    for (const std::vector<int>& orbit : OrbitsOf(symmetry)) {
        bool allGiven = true;
        for (int cell : orbit)
            allGiven = allGiven && puzzle.cells[cell] != 0;
        if (!allGiven)
            continue;
        for (int cell : orbit)
            trial.cells[cell] = 0;
        const bool unique = HasOneSolution(trial);
        // Restored before the next orbit, so each is tried alone against the full puzzle.
        for (int cell : orbit)
            trial.cells[cell] = puzzle.cells[cell];
        if (unique)
            return false;
    }
    return true;
}
