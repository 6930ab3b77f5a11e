// generate: the puzzles that the dialog's Generate makes from the seeds
// S, S+1, ..., the same on any machine and any number of threads.
#pragma once

#include <string>

#include "cli/CommonOptions.h"
#include "cli/OrderedRun.h"

struct GenerateOptions {
    int mode = 0;                 // the mode list's index: 0 "Multiple", 1 "Unique"
    std::string percent = "50";   // the percent box's text
    int seed = 0;                 // the first seed; the seed box's text is its decimal
    long long count = 1;          // seeds seed .. seed + count - 1, all within int
    bool withSeed = false;
};
int RunGenerate(const CommonOptions& common, const GenerateOptions& options);

// The items of a run over the seeds: item k (line k + 1) holds seed + k as
// its number, for k below count.
ItemSource SeedItems(const GenerateOptions& options);

// The puzzle that Generate makes with the seed box holding the decimal
// seed, the percent box percentText and the mode list at mode. Safe on many
// threads.
std::string GeneratedPuzzle(int seed, int mode, const std::string& percentText);
