// The signal setup that kavlet and kavlet-cli make first thing in main: a
// write past the file-size limit (RLIMIT_FSIZE) fails with EFBIG instead of
// ending the program by SIGXFSZ, so that Save's rollback runs and the board
// stays on screen. Programs this process starts get the signal back at its
// default.
#pragma once

void SetUpProcessSignals();
