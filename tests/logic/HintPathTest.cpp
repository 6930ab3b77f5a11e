// The hint's steps are the ones its digit needs: each stands on the
// candidates in turn, none can go without another failing; the candidates
// a hint told are gone for the next one, so no elimination is told twice;
// and the names of cells and houses in both notations.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Puzzles.h"
#include "StepCheck.h"
#include "formats/BoardLine.h"
#include "logic/Hint.h"
#include "logic/Houses.h"
#include "logic/Ladder.h"
#include "solver/SolutionCounter.h"

namespace {

Luach Board(const std::string& line)
{
    Luach board;
    EXPECT_TRUE(ParseBoardText(line, board)) << line;
    return board;
}

CandidateGrid GridOf(const Luach& board, const std::vector<CellDigit>& known)
{
    CandidateGrid grid;
    grid.Reset(board);
    for (const CellDigit& gone : known) {
        if (grid.Digit(gone.cell) == 0)
            grid.Eliminate(gone.cell, gone.digit);
    }
    return grid;
}

// Whether the steps, less the one at skip (-1: none), stand one after the
// other from grid.
bool Stands(CandidateGrid grid, const std::vector<Step>& steps, int skip)
{
    for (int i = 0; i < static_cast<int>(steps.size()); ++i) {
        if (i == skip)
            continue;
        if (!StepHolds(grid, steps[static_cast<size_t>(i)]) || !ApplyStep(grid, steps[static_cast<size_t>(i)]))
            return false;
    }
    return true;
}

// The ladder's own path to the first placement, as the hint starts from.
std::vector<Step> LadderPath(CandidateGrid grid)
{
    std::vector<Step> path;
    Step step;
    while (NextLogicalStep(grid, step) && ApplyStep(grid, step)) {
        path.push_back(step);
        if (!step.placements.empty())
            break;
    }
    return path;
}

std::string Where(const Luach& board, size_t hintNumber)
{
    return FormatBoardLine(board) + " hint " + std::to_string(hintNumber);
}

// Walks a puzzle to its end by hints, each on the board the last one left,
// with the candidates every hint told; checks each hint on the way.
void WalkByHints(const Luach& puzzle, int& shortened)
{
    const Luach solution = CountSolutions(puzzle, 2).first;
    Luach board = puzzle;
    std::vector<CellDigit> known;
    std::set<std::pair<int, int>> told;
    for (size_t n = 0;; ++n) {
        ASSERT_LT(n, 81u);
        const Hint hint = MakeHint(board, {}, known);
        if (hint.outcome == Hint::Outcome::Solved)
            break;
        ASSERT_EQ(hint.outcome, Hint::Outcome::Step) << Where(board, n);
        const CandidateGrid start = GridOf(board, known);
        ASSERT_TRUE(Stands(start, hint.steps, -1)) << Where(board, n);
        for (size_t j = 0; j + 1 < hint.steps.size(); ++j) {
            EXPECT_TRUE(hint.steps[j].placements.empty()) << Where(board, n);
            EXPECT_FALSE(Stands(start, hint.steps, static_cast<int>(j)))
                << Where(board, n) << ": the placement stands without " << StepSentence(hint.steps[j]);
        }
        if (LadderPath(start).size() > hint.steps.size())
            ++shortened;
        for (const Step& step : hint.steps) {
            EXPECT_EQ(StepFault(step, solution), "") << Where(board, n);
            for (const CellDigit& gone : step.eliminations) {
                EXPECT_TRUE(told.insert({gone.cell, gone.digit}).second)
                    << Where(board, n) << ": told again " << CellName(gone.cell) << "<>" << gone.digit;
                known.push_back(gone);
            }
        }
        ASSERT_EQ(hint.placement, hint.steps.back().placements.front());
        ASSERT_EQ(solution.cells[hint.placement.cell], hint.placement.digit) << Where(board, n);
        board.cells[hint.placement.cell] = hint.placement.digit;
    }
    EXPECT_EQ(board, solution);
}

}  // namespace

TEST(HintPath, EveryStepIsNeededAndNoEliminationIsToldTwice)
{
    const std::vector<std::string> all = LoadPuzzles(PuzzleSetPath("qqwing_any_2000.txt"));
    ASSERT_FALSE(all.empty());
    int shortened = 0;
    for (const std::string& line : SamplePuzzles(all, 12)) {
        WalkByHints(Board(line), shortened);
        if (HasFatalFailure())
            return;
    }
    // The ladder takes steps that lead elsewhere often enough that some hint
    // on these puzzles is shorter than its path.
    EXPECT_GT(shortened, 0);
}

TEST(HintPath, TheFirstStageNamesTheHouseOfTheFirstNeededStep)
{
    // No single to begin with: the hint opens with eliminations.
    const Luach board = Board("..............1..2..3....4.........1.....2..5.4.36.......4...6.51..7....82.......");
    const Hint hint = MakeHint(board, {});
    ASSERT_EQ(hint.outcome, Hint::Outcome::Step);
    const Step& first = hint.steps.front();
    ASSERT_FALSE(first.houses.empty());
    for (const Notation notation : {Notation::RowColumn, Notation::Board}) {
        const std::string text = HintFirstStage(hint, notation);
        EXPECT_EQ(text, std::string("Hint: look for ") + InfoOf(first.technique).lookFor + " in " +
                            HouseWords(first.houses.front(), notation) + ".");
    }
    // The candidates this hint told are gone for the next: it is another.
    std::vector<CellDigit> known;
    for (const Step& step : hint.steps)
        known.insert(known.end(), step.eliminations.begin(), step.eliminations.end());
    Luach after = board;
    after.cells[hint.placement.cell] = hint.placement.digit;
    for (const Step& step : MakeHint(after, {}, known).steps) {
        for (const CellDigit& gone : step.eliminations)
            EXPECT_EQ(std::find(known.begin(), known.end(), gone), known.end()) << StepSentence(step);
    }
}

TEST(HintPath, AKnownCandidateTheSolutionNeedsIsPassedOver)
{
    const Luach board = Board("..5..8.2.7.6....1...45.......7.4..51........3......64.1....728.478.3..6.6.2.1.4..");
    const Luach solution = CountSolutions(board, 2).first;
    // r5c2 is 4 in the solution: "told" away, it would hide the hint's digit.
    ASSERT_EQ(solution.cells[9 * 4 + 1], 4);
    const Hint plain = MakeHint(board, {});
    const Hint withBadMemory = MakeHint(board, {}, {{9 * 4 + 1, 4}, {-1, 3}, {0, 12}});
    EXPECT_EQ(HintSteps(withBadMemory, Notation::RowColumn), HintSteps(plain, Notation::RowColumn));
}

TEST(Notation, CellsAndHousesInBothNotations)
{
    const struct {
        int cell;
        const char* usual;
        const char* board;
    } cells[] = {{0, "r1c1", "A0"}, {8, "r1c9", "I0"}, {9 * 4 + 1, "r5c2", "B4"}, {80, "r9c9", "I8"}};
    for (const auto& c : cells) {
        EXPECT_EQ(CellName(c.cell, Notation::RowColumn), c.usual);
        EXPECT_EQ(CellName(c.cell, Notation::Board), c.board);
    }
    const struct {
        int house;
        const char* name;
        const char* words;
        const char* board;
    } houses[] = {
        {kRowHouse, "r1", "row 1", "row 0"},
        {kRowHouse + 8, "r9", "row 9", "row 8"},
        {kColumnHouse + 2, "c3", "column 3", "column C"},
        {kBoxHouse, "b1", "box 1", "the box of rows 0-2, columns A-C"},
        {kBoxHouse + 5, "b6", "box 6", "the box of rows 3-5, columns G-I"},
        {kBoxHouse + 7, "b8", "box 8", "the box of rows 6-8, columns D-F"},
    };
    for (const auto& h : houses) {
        EXPECT_EQ(HouseName(h.house, Notation::RowColumn), h.name);
        EXPECT_EQ(HouseWords(h.house, Notation::RowColumn), h.words);
        EXPECT_EQ(HouseName(h.house, Notation::Board), h.board);
        EXPECT_EQ(HouseWords(h.house, Notation::Board), h.board);
    }
}

TEST(Notation, ChainTextsTakeTheBoardsNames)
{
    const struct {
        const char* usual;
        const char* board;
    } cases[] = {
        {"r1c2=5 = r1c7=5 - r4c7=5 = r4c1=5", "B0=5 = G0=5 - G3=5 = A3=5"},
        {"{r6c3,r6c5}=179 -7- {r4c7}=25", "{C5,E5}=179 -7- {G3}=25"},
        {"r5c5=3 => r5 has no place for 4", "E4=3 => row 4 has no place for 4"},
        {"b9 and c1 but not rc1, r1c1x or xr1", "the box of rows 6-8, columns G-I and column A but not rc1, r1c1x or xr1"},
        {"r0c1 r1c0 b0", "r0c1 r1c0 b0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InNotation(c.usual, Notation::RowColumn), c.usual);
        EXPECT_EQ(InNotation(c.usual, Notation::Board), c.board);
    }
}
