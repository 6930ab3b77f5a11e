#include "generator/SearchGrade.h"

#include "logic/Rating.h"

bool SearchGrade(const Luach& puzzle, PuzzleGrade& grade)
{
    const Rating rating = RatePuzzle(puzzle);
    if (rating.outcome != Rating::Outcome::Rated)
        return false;
    grade.er = grade.ep = grade.ed = rating.scoreTenths;
    grade.hardest = NameOf(rating.hardest);
    return true;
}
