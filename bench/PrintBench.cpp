// kavlet-cli print as a whole process: 100 puzzles, 4 a page, with the
// answer key at the end (25 pages of puzzles and 5 of answers), from
// qqwing's puzzles and from the 17-clue set. Prints the median and the
// fastest run of each against the target of 1 s, after checking that the
// PDF holds its 30 pages; on every core and on one.
#include <cstdio>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "Puzzles.h"

namespace {

constexpr double kTargetSeconds = 1.0;

size_t Pages(const std::string& pdf)
{
    size_t n = 0;
    for (size_t at = pdf.find("/Type /Page "); at != std::string::npos; at = pdf.find("/Type /Page ", at + 1))
        ++n;
    return n;
}

}  // namespace

int main()
{
    const int rounds = Quick() ? 2 : 15;
    const std::string output = "/tmp/kavlet-print-bench-" + std::to_string(AllowedCores()) + ".pdf";
    bool failed = false;
    for (const char* set : {"qqwing_any_2000.txt", "17clue_2000.txt"}) {
        for (const int jobs : {AllowedCores(), 1}) {
            const std::string input = std::string("/tmp/kavlet-print-bench-") + set;
            WritePuzzles(input, SamplePuzzles(LoadPuzzles(PuzzleSetPath(set)), 100));
            const std::vector<std::string> args = {"print", "-q", "-j", std::to_string(jobs), "--force", "--per-page", "4",
                                                   "--answers", "end", "-o", output, input};
            std::vector<double> times;
            for (int round = 0; round < rounds; ++round)
                times.push_back(TimeCommand(KAVLET_CLI_PATH, args, "/dev/null"));
            const size_t pages = Pages(ReadFile(output));
            double fastest = times[0];
            for (double t : times)
                fastest = t < fastest ? t : fastest;
            if (fastest < 0 || pages != 30) {
                std::printf("%s: the run failed or the PDF has %zu pages, not 30\n", set, pages);
                failed = true;
                continue;
            }
            const double median = Median(times);
            std::printf("print 100 puzzles of %-20s 4 a page with answers, -j %2d: median %.3f s, fastest %.3f s "
                        "(target %.1f s)%s\n",
                        set, jobs, median, fastest, kTargetSeconds, median > kTargetSeconds ? "  OVER" : "");
            std::remove(input.c_str());
        }
    }
    std::remove(output.c_str());
    return failed ? 1 : 0;
}
