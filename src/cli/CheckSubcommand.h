// check: the exact count of each puzzle's solutions, capped above 1008.
#pragma once

#include <string>
#include <vector>

#include "cli/CommonOptions.h"
#include "cli/OrderedRun.h"

struct CheckOptions {
    std::vector<std::string> files;
    bool solution = false;
};
int RunCheck(const CommonOptions& common, const CheckOptions& options);

// One line: "<puzzle>\t<count>", count 0..1008 or ">1008"; with solution,
// then "\t<first solution>" ("-" when there is none). Safe on many threads.
void CheckItem(const InputLine& item, bool solution, ItemResult& result);
