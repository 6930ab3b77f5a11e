/*
 * Checks the digits, then counts solutions, and sets up the grid only when there is exactly one.
 */
#include "logic/RatableBoard.h"

Ratable PrepareRating(const Luach& board, CandidateGrid& grid, SolutionCount& count)
{
    if (!board.HoldsOnlyDigits())
        return Ratable::No;
    count = CountSolutions(board, 2);
    if (count.count == 0)
        return Ratable::No;
    if (count.count > 1)
        return Ratable::NotUnique;
    return grid.Reset(board) ? Ratable::Yes : Ratable::No;
}
