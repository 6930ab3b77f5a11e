// solve: GO - Solve on each puzzle, as the dialog runs it, with its trace
// written to a folder when one is asked for.
#pragma once

#include <string>
#include <vector>

#include "cli/CommonOptions.h"
#include "cli/OrderedRun.h"

struct SolveOptions {
    std::vector<std::string> files;
    std::string traceDir;  // empty: no trace
};
// 2 when the trace folder cannot be made (nothing is done then).
int RunSolve(const CommonOptions& common, const SolveOptions& options);

// One line: "<puzzle>\t<message>\t<solutions>\t<filled cells>\t<final grid>",
// the texts that GO - Solve leaves in the dialog. The trace goes to
// traceDir/<number>.dump, or nowhere when traceDir is empty; a trace that
// cannot be written in full makes the item bad, with a message naming the
// file. Safe on many threads.
void SolveItem(const InputLine& item, const std::string& traceDir, ItemResult& result);
