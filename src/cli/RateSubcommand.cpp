// rate: the logical solver's rating of each puzzle line.
#include "cli/RateSubcommand.h"

#include "cli/LineWork.h"
#include "cli/RunLines.h"
#include "logic/Rating.h"
#include "logic/SeRating.h"
#include "formats/BoardLine.h"
#include "model/Texts.h"

// Board and path are locals and the text is only appended to result, so calls for different lines
// share nothing here. A line that is no puzzle is left to ReadPuzzleOrBad; one that is read gives
// its rating line first and then, with explain, its steps.
void RateItem(const InputLine& item, bool explain, ItemResult& result, Notation notation)
{
    Luach board;
    if (!ReadPuzzleOrBad(item, board, result)) {
        // Even a bad line ends its block with a blank line under explain, so that blocks can still
        // be counted off against the input's puzzle lines.
        if (explain)
            result.out += '\n';
        return;
    }
    std::vector<Step> path;
    const Rating rating = RatePuzzle(board, path);
    result.out += FormatBoardLine(board);
    // The branches each write four columns after the puzzle, with dashes where there is no rating,
    // so a reader can split on tabs without looking at the outcome first.
    switch (rating.outcome) {
    case Rating::Outcome::NoSolution:
        result.out += "\tno solution\t-\t-\t-\n";
        break;
    case Rating::Outcome::NotUnique:
        result.out += "\tnot unique\t-\t-\t-\n";
        break;
    case Rating::Outcome::Rated:
        result.out += '\t';
        result.out += LevelName(rating.level);
        result.out += '\t';
        result.out += text::TenthsText(rating.scoreTenths);
        result.out += '\t';
        result.out += NameOf(rating.hardest);
        result.out += '\t';
        result.out += std::to_string(rating.steps);
        result.out += '\n';
        break;
    }
    if (!explain)
        return;
    // Reached after the unrated outcomes too: whatever steps path holds then follow, and the blank
    // line closes the block.
    for (const Step& step : path) {
        result.out += StepSentence(step, notation);
        result.out += '\n';
    }
    result.out += '\n';
}

void RateSeItem(const InputLine& item, bool explain, ItemResult& result)
{
    Luach board;
    if (!ReadPuzzleOrBad(item, board, result)) {
        if (explain)
            result.out += '\n';
        return;
    }
    std::vector<SeStep> path;
    // The steps are asked for only with explain; otherwise a null pointer is passed, path stays
    // empty and the return below comes before it is read.
    const SeRating rating = RateSe(board, explain ? &path : nullptr, nullptr);
    result.out += FormatBoardLine(board);
    switch (rating.outcome) {
    case SeRating::Outcome::NoSolution:
    case SeRating::Outcome::Cancelled:
        result.out += "\tno solution\t-\t-\t-\n";
        break;
    case SeRating::Outcome::NotUnique:
        result.out += "\tnot unique\t-\t-\t-\n";
        break;
    case SeRating::Outcome::Rated:
        result.out += '\t';
        result.out += text::TenthsText(rating.erTenths);
        result.out += '\t';
        result.out += text::TenthsText(rating.epTenths);
        result.out += '\t';
        result.out += text::TenthsText(rating.edTenths);
        result.out += '\t';
        // 200 tenths is the ER 20.0 of a puzzle the techniques could not finish, so no technique
        // is named for it. The empty name gets the dash as well, which keeps the last column from
        // being blank.
        result.out += rating.erTenths == 200 || rating.hardest.empty() ? std::string("-") : rating.hardest;
        result.out += '\n';
        break;
    }
    if (!explain)
        return;
    for (const SeStep& step : path) {
        result.out += text::TenthsText(step.tenths);
        result.out += ' ';
        result.out += step.name;
        result.out += ": ";
        result.out += SeStepText(step);
        result.out += '\n';
    }
    result.out += '\n';
}

int RunRate(const CommonOptions& common, const RateOptions& options)
{
    const bool explain = options.explain;
    const Notation notation = options.notation;
    // The notation plays no part in this branch, since SeStepText takes only the step.
    if (options.se)
        return RunLines(common, options.files,
                        [explain](const InputLine& item, ItemResult& result) { RateSeItem(item, explain, result); });
    return RunLines(common, options.files, [explain, notation](const InputLine& item, ItemResult& result) {
        RateItem(item, explain, result, notation);
    });
}
