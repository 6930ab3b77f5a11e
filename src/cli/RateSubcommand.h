// rate: each puzzle's level by the logical solver, and with explain the
// whole path of steps.
#pragma once

#include <string>
#include <vector>

#include "cli/CommonOptions.h"
#include "cli/OrderedRun.h"
#include "logic/Notation.h"

struct RateOptions {
    std::vector<std::string> files;
    bool explain = false;
    bool se = false;
    Notation notation = Notation::RowColumn;  // the names the explained steps give cells and houses
};

// "<puzzle>\t<level>\t<score>\t<hardest technique>\t<steps>", the score with
// one decimal; a puzzle without a solution or with several gives
// "<puzzle>\tno solution\t-\t-\t-" or "<puzzle>\tnot unique\t-\t-\t-". With
// explain, every step's sentence follows in notation, one a line, and a
// blank line ends the puzzle's block.
void RateItem(const InputLine& item, bool explain, ItemResult& result, Notation notation = Notation::RowColumn);

// "<puzzle>\t<ER>\t<EP>\t<ED>\t<technique of the ER>", Sudoku Explainer's
// rating with one decimal each, ER 20.0 and "-" for a puzzle its techniques
// cannot finish; bad puzzles as RateItem. With explain, every step as
// "<rating> <technique>: <changes>" follows, and a blank line.
void RateSeItem(const InputLine& item, bool explain, ItemResult& result);

int RunRate(const CommonOptions& common, const RateOptions& options);
