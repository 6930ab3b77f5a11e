// The options every subcommand of kavlet-cli takes, and its exit statuses:
// 0 all done, 1 some line was not a puzzle, some file could not be read or
// the output could not be written, 2 a usage error (the options are checked
// before a subcommand runs).
#pragma once

struct CommonOptions {
    int threads = 1;
    bool quiet = false;
};
