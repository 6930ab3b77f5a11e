// The subcommands of kavlet-cli, each over the whole input: they return the
// exit status (0 all done, 1 some line was not a puzzle or some file could
// not be read, 2 the trace folder cannot be made). Options are checked
// before they are called.
#pragma once

#include <string>
#include <vector>

struct CommonOptions {
    int threads = 1;
    bool quiet = false;
};

struct CheckOptions {
    std::vector<std::string> files;
    bool solution = false;
};
int RunCheck(const CommonOptions& common, const CheckOptions& options);

struct SolveOptions {
    std::vector<std::string> files;
    std::string traceDir;  // empty: no trace
};
int RunSolve(const CommonOptions& common, const SolveOptions& options);

struct GenerateOptions {
    int mode = 0;                 // the mode list's index: 0 "Multiple", 1 "Unique"
    std::string percent = "50";   // the percent box's text
    int seed = 0;                 // the first seed; the seed box's text is its decimal
    long long count = 1;          // seeds seed .. seed + count - 1, all within int
    bool withSeed = false;
};
int RunGenerate(const CommonOptions& common, const GenerateOptions& options);
