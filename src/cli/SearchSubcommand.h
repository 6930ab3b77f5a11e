// search: the neighbourhood search for hard puzzles, from the puzzles of
// the files named (standard input for "-") or, with none, from starts of
// its own made by the graded generator. Each new puzzle of at least the ER
// asked is written as it is found, one line, flushed at once: the puzzle,
// ER, EP, ED, the hardest technique, the start it descends from and the
// step that found it, tab-separated. The same seed and options give the
// same lines in the same order for any number of threads.
#pragma once

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

#include "cli/CommonOptions.h"
#include "generator/NeighbourhoodSearch.h"

struct SearchOptions {
    std::vector<std::string> files;
    std::string seed = "0";
    std::string remove = "1";
    std::string add = "1";
    std::string symmetry = "none";
    std::string minEr = "0.0";
    std::string pool = "100";
    std::string starts = "8";
    std::string steps;    // empty: no bound
    std::string count;
    std::string time;
    // Set from the above by CheckSearchOptions.
    SearchSettings settings;
    int startCount = 8;
    long long mostSteps = 0;   // 0: no bound
    long long mostFinds = 0;
    long long mostSeconds = 0;
};

void AddSearchOptions(CLI::App& search, SearchOptions& options);
// After parsing: every number decimal and in range; fills the settings.
// Throws CLI::ValidationError.
void CheckSearchOptions(SearchOptions& options);

int RunSearch(const CommonOptions& common, const SearchOptions& options);
