/*
 * Rates the board in the cells and reports the result as one line in the message box. The logical
 * solver's rating decides the outcome first; the second, ER rating is computed only for a board
 * that the first one could rate.
 */
#include "commands/RatePuzzle.h"

#include "board/Grid.h"
#include "logic/Rating.h"
#include "model/Texts.h"

void OnRatePuzzle(DialogControls& dialog, const SeRater& se)
{
    Luach board;
    if (!ReadDigits(dialog, board))
        return;
    const Rating rating = RatePuzzle(board);
    switch (rating.outcome) {
    case Rating::Outcome::Rated: {
        // An empty std::function tests false, so a caller that passes no rater gets RateSe, which
        // runs here and blocks until it returns.
        const SeRating er = se ? se(board) : RateSe(board);
        // Without a finished ER the solver's own rating is still shown, just without the three ER
        // numbers.
        if (er.outcome == SeRating::Outcome::Rated)
            dialog.Message().SetText(text::RateWithErText(LevelName(rating.level), rating.scoreTenths,
                                                          NameOf(rating.hardest), rating.steps, er.erTenths,
                                                          er.epTenths, er.edTenths));
        else
            dialog.Message().SetText(
                text::RateText(LevelName(rating.level), rating.scoreTenths, NameOf(rating.hardest), rating.steps));
        break;
    }
    case Rating::Outcome::NotUnique:
        dialog.Message().SetText(text::kRateNotUnique);
        break;
    case Rating::Outcome::NoSolution:
        dialog.Message().SetText(text::kRateNoSolution);
        break;
    }
}
