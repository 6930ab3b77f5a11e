// Puzzle sets for tests and benchmarks: one puzzle a line, 81 characters,
// '1'-'9' givens and '.' (or '0') for empty cells.
#pragma once

#include <string>
#include <vector>

// A puzzle set of tests/data/puzzles, and a fixture of tests/data
// ($KAVLET_TEST_DATA, else the source tree's folder).
std::string PuzzleSetPath(const std::string& fileName);
std::string TestDataPath(const std::string& fileName);

// Every puzzle of a set; empty when the file cannot be read.
std::vector<std::string> LoadPuzzles(const std::string& path);
// Every step-th puzzle, starting with the first, at most count of them.
std::vector<std::string> SamplePuzzles(const std::vector<std::string>& all, size_t count);

// Boards on the cap of the exact counter: exactly 1008 solutions (the most
// Check names) and exactly 1009 (the fewest it calls more than 1008). Found
// by the program's counter; their tests prove the counts with the brute force.
extern const char kExactly1008Solutions[];
extern const char kExactly1009Solutions[];

// Writes puzzles to path, one a line.
void WritePuzzles(const std::string& path, const std::vector<std::string>& puzzles);

// The whole file as text; empty when it cannot be read.
std::string ReadFile(const std::string& path);
