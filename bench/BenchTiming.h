// Small helpers shared by the benchmark programs: the quick mode, a clock,
// medians, means and percentiles, the number of cores the program may run on, and the whole-process
// time of a command (for yardsticks such as qqwing).
#pragma once

#include <chrono>
#include <string>
#include <vector>

// KAVLET_BENCH_QUICK=1: a handful of puzzles and rounds only.
bool Quick();
// KAVLET_BENCH_FULL=1: whole puzzle sets where a sample is the default.
bool Full();

using Clock = std::chrono::steady_clock;
double SecondsSince(Clock::time_point start);
double Median(std::vector<double> values);
double Mean(const std::vector<double>& values);
// The value below which the given fraction (0..1) of the values lie.
double Percentile(std::vector<double> values, double fraction);

// The cores this process may run on (taskset narrows them).
int AllowedCores();

// The path of qqwing when it is installed ("/usr/games/qqwing" or on PATH),
// else empty.
std::string FindQqwing();
// Wall time in seconds of program with args, its standard input the file
// at inputPath and its output discarded; negative when it cannot run or
// fails.
double TimeCommand(const std::string& program, const std::vector<std::string>& args, const std::string& inputPath);
