#include "commands/RatePuzzle.h"

#include "board/Grid.h"
#include "logic/Rating.h"
#include "model/Texts.h"

void OnRatePuzzle(DialogControls& dialog)
{
    Luach board;
    if (!ReadDigits(dialog, board))
        return;
    const Rating rating = RatePuzzle(board);
    switch (rating.outcome) {
    case Rating::Outcome::Rated:
        dialog.Message().SetText(
            text::RateText(LevelName(rating.level), rating.scoreTenths, NameOf(rating.hardest), rating.steps));
        break;
    case Rating::Outcome::NotUnique:
        dialog.Message().SetText(text::kRateNotUnique);
        break;
    case Rating::Outcome::NoSolution:
        dialog.Message().SetText(text::kRateNoSolution);
        break;
    }
}
