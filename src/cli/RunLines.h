// The run of one subcommand over the lines of its input files (or standard
// input): work on every puzzle line on common.threads threads, output in
// input order. The exit status: 1 when a line was bad or a file unreadable.
#pragma once

#include <string>
#include <vector>

#include "cli/CommonOptions.h"
#include "cli/OrderedRun.h"

int RunLines(const CommonOptions& common, const std::vector<std::string>& files, const ItemWork& work);
