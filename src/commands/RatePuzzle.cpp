#include "commands/RatePuzzle.h"

#include "board/Grid.h"
#include "logic/Rating.h"
#include "model/Texts.h"

void OnRatePuzzle(DialogControls& dialog)
{
    const Luach board = GridValues(dialog.Cells());
    for (const int v : board.cells) {
        if (v < 0 || v > 9) {
            dialog.Message().SetText(text::kBadSoduco);
            return;
        }
    }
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
