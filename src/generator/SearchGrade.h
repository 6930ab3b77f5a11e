// The grade the neighbourhood search ranks puzzles by and writes: Sudoku
// Explainer's ER, EP and ED in tenths, and the technique of the ER in its
// words.
#pragma once

#include "generator/SearchPool.h"

// For a puzzle with exactly one solution; false when it cannot be graded.
// Thread-safe.
bool SearchGrade(const Luach& puzzle, PuzzleGrade& grade);
