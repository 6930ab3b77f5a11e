// "Generate by level": the graded generator over the control surface. It
// reads the seed box as Generate does (a number makes the same puzzle every
// time; a leading blank or no number takes the seed from the clock), writes
// the minimal puzzle of the level and symmetry into the cells as Generate
// writes a puzzle, and names its rating and seed in the message box. The
// puzzle is the one kavlet-cli generate --level makes with that seed.
#pragma once

#include <string>

#include "controls/Controls.h"
#include "generator/GradedGenerator.h"

// "Generated: Hard, 4.4 (XYZ-Wing), seed 42."
std::string GeneratedMessage(const Rating& rating, int seed);

// Makes and shows the puzzle; returns what the generator made. When the
// search gave up (no puzzle found), the board stays and the message says so.
GradedPuzzle OnGenerateByLevel(DialogControls& dialog, Level level, Symmetry symmetry);
