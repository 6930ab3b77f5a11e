// GO - Solve on every case of tests/data/solve_cases.txt: the message, the
// solutions box and the filled-cells box at the end, checked against the
// table and, where the search ran to its end, the count against the
// independent brute-force counter.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "BoardTexts.h"
#include "BruteForce.h"
#include "Puzzles.h"
#include "SolveHelpers.h"
#include "WorkDir.h"
#include "commands/Solve.h"
#include "model/Texts.h"

namespace {

constexpr int kMostSolutions = 1008;
struct SolveCase {
    int line = 0;
    std::string about;  // the comment above the case
    std::string puzzle;
    std::string message;
    std::string solutions;
    std::string filledCells;
};

// How gtest names a case in its listing and its reports.
void PrintTo(const SolveCase& c, std::ostream* out)
{
    *out << c.puzzle;
}

std::vector<std::string> SplitAtBars(const std::string& text)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|', start)) {
        fields.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    fields.push_back(text.substr(start));
    return fields;
}

// Every case of the table; a line that is no case becomes one with an empty
// puzzle, so that the test reports it.
std::vector<SolveCase> LoadSolveCases()
{
    std::vector<SolveCase> cases;
    std::ifstream in(TestDataPath("solve_cases.txt"));
    std::string text, about;
    bool inComment = false;
    for (int line = 1; std::getline(in, text); ++line) {
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        const bool comment = !text.empty() && text[0] == '#';
        if (comment) {
            const size_t start = text.find_first_not_of("# ");
            const std::string words = start == std::string::npos ? std::string() : text.substr(start);
            about = inComment ? about + " " + words : words;
        }
        inComment = comment;
        if (comment || text.empty())
            continue;
        SolveCase c;
        c.line = line;
        c.about = about;
        const std::vector<std::string> fields = SplitAtBars(text);
        if (fields.size() == 4 && fields[0].size() == 81) {
            c.puzzle = fields[0];
            c.message = fields[1];
            c.solutions = fields[2];
            c.filledCells = fields[3];
        }
        cases.push_back(c);
    }
    return cases;
}

bool IsCount(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// True when shown is what the table expects: the exact text, any text for
// "*", or a count from lo to hi for "lo..hi".
bool Matches(const std::string& shown, const std::string& expected)
{
    if (expected == "*")
        return true;
    const size_t dots = expected.find("..");
    if (dots == std::string::npos)
        return shown == expected;
    const std::string lo = expected.substr(0, dots), hi = expected.substr(dots + 2);
    if (!IsCount(shown) || !IsCount(lo) || !IsCount(hi))
        return false;
    const long n = std::atol(shown.c_str());
    return std::atol(lo.c_str()) <= n && n <= std::atol(hi.c_str());
}

class SolveCases : public ::testing::TestWithParam<SolveCase> {};

}  // namespace

TEST(SolveCaseTable, HasTheCasesItPromises)
{
    const std::vector<SolveCase> cases = LoadSolveCases();
    ASSERT_GE(cases.size(), 20u) << TestDataPath("solve_cases.txt");
    int limited = 0, several = 0, none = 0;
    for (const SolveCase& c : cases) {
        limited += c.message == text::kTooManyTrials;
        several += IsCount(c.solutions) && std::atoi(c.solutions.c_str()) > 1;
        none += c.solutions == "0";
    }
    EXPECT_GE(limited, 2);
    EXPECT_GE(several, 3);
    EXPECT_GE(none, 4);
}

TEST_P(SolveCases, EndAsTheTableSays)
{
    const SolveCase& c = GetParam();
    SCOPED_TRACE("solve_cases.txt line " + std::to_string(c.line) + ": " + c.about);
    ASSERT_EQ(c.puzzle.size(), 81u) << "not a case: puzzle|message|solutions|filled cells";

    ScopedWorkDir dir;
    TextDialog dialog;
    EnterBoard(dialog, c.puzzle);
    Solve(dialog);
    EXPECT_EQ(dialog.message.Text(), c.message);
    EXPECT_TRUE(Matches(dialog.solutions.Text(), c.solutions))
        << "solutions \"" << dialog.solutions.Text() << "\", the table says " << c.solutions;
    EXPECT_TRUE(Matches(dialog.filledCells.Text(), c.filledCells))
        << "filled cells \"" << dialog.filledCells.Text() << "\", the table says " << c.filledCells;

    // A count is of distinct solutions of the puzzle: never more than there
    // are, and all of them when the search was not cut off.
    ASSERT_TRUE(IsCount(dialog.solutions.Text())) << dialog.solutions.Text();
    const int counted = std::atoi(dialog.solutions.Text().c_str());
    const int truth = BruteForceCount(c.puzzle, kMostSolutions);
    if (c.message == text::kTooManyTrials)
        EXPECT_LE(counted, truth);
    else
        EXPECT_EQ(counted, truth);
    // The grid shows the last solution found.
    if (counted > 0) {
        EXPECT_EQ(dialog.filledCells.Text(), "81");
        EXPECT_TRUE(IsSolutionOf(JoinedCellTexts(dialog), c.puzzle)) << JoinedCellTexts(dialog);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SolveCases, ::testing::ValuesIn(LoadSolveCases()),
                         [](const ::testing::TestParamInfo<SolveCase>& info) {
                             return "Line" + std::to_string(info.param.line);
                         });
