/*
 * Reads benchmark switches from the environment, reduces timing samples to summary figures, and
 * finds and times an outside command. The helpers share no state and can be called in any order.
 * Failures come back as values, such as an empty path or a negative time, so callers must test for
 * them.
 */
#include "BenchTiming.h"

#include <algorithm>
#include <cstdlib>
#include <sched.h>
#include <unistd.h>

#include "ChildProcess.h"

namespace {

bool Flag(const char* name)
{
    const char* value = std::getenv(name);
    // Unset, empty and exactly "0" mean off; other text, even "no", means on.
    return value && *value && std::string(value) != "0";
}

}  // namespace

bool Quick()
{
    return Flag("KAVLET_BENCH_QUICK");
}

bool Full()
{
    return Flag("KAVLET_BENCH_FULL");
}

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Takes a copy because sorting would reorder the caller's samples.
double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double Mean(const std::vector<double>& values)
{
    double sum = 0;
    for (double v : values)
        sum += v;
    return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

double Percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t last = values.size() - 1;
    // Rounds to the nearest rank without interpolating: for ten values and 0.9, 0.9 * 9 + 0.5 =
    // 8.6 gives index 8, the second largest.
    return values[std::min(last, static_cast<size_t>(fraction * static_cast<double>(last) + 0.5))];
}

int AllowedCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
}

std::string FindQqwing()
{
    if (access("/usr/games/qqwing", X_OK) == 0)
        return "/usr/games/qqwing";
    const char* path = std::getenv("PATH");
    std::string rest = path ? path : "";
    while (!rest.empty()) {
        const size_t colon = rest.find(':');
        const std::string folder = rest.substr(0, colon);
        // npos + 1 wraps to 0, so without this test the last folder would be searched forever.
        rest = colon == std::string::npos ? std::string() : rest.substr(colon + 1);
        // An empty PATH entry means the current directory.
        const std::string candidate = (folder.empty() ? std::string(".") : folder) + "/qqwing";
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return "";
}

double TimeCommand(const std::string& program, const std::vector<std::string>& args, const std::string& inputPath)
{
    std::vector<std::string> argv = {program};
    argv.insert(argv.end(), args.begin(), args.end());
    // Started before the launch, so process startup counts too.
    const Clock::time_point start = Clock::now();
    ChildStreams streams;
    streams.stdinPath = inputPath;
    const ChildOutcome child = RunChild(argv, streams);
    if (child.status != 0)
        return -1;
    return SecondsSince(start);
}
