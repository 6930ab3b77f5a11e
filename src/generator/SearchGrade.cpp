// Sudoku Explainer's rating; a puzzle its techniques cannot finish counts
// at the ER the rating gives it (20.0), above every other.
#include "generator/SearchGrade.h"

#include "logic/SeRating.h"

bool SearchGrade(const Luach& puzzle, PuzzleGrade& grade)
{
    const SeRating rating = RateSe(puzzle);
    if (rating.outcome != SeRating::Outcome::Rated)
        return false;
    grade.er = rating.erTenths;
    grade.ep = rating.epTenths;
    grade.ed = rating.edTenths;
    grade.hardest = rating.hardest;
    return true;
}
