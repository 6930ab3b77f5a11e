// The Sudoku Explainer rating path against Sudoku Explainer 1.2.1's own
// ratings of the three sets (tests/data/rating): ER, EP and ED differ on
// no more puzzles than they do now; every step of the path agrees with the
// puzzle's solution; boards that are not puzzles are told apart. A sample
// of each set here; KAVLET_LOGIC_FULL=1 in the environment rates every
// puzzle of the sets (about a minute).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Puzzles.h"
#include "StepCheck.h"
#include "TestDraws.h"
#include "Transforms.h"
#include "logic/SeRating.h"
#include "model/Texts.h"
#include "formats/BoardLine.h"
#include "solver/SolutionCounter.h"

namespace {

bool Full()
{
    const char* full = std::getenv("KAVLET_LOGIC_FULL");
    return full && *full && std::string(full) != "0";
}

struct Rated {
    std::string puzzle;
    std::string er, ep, ed, hardest;
};

std::vector<Rated> LoadRated(const std::string& file)
{
    std::vector<Rated> all;
    std::ifstream in(TestDataPath("rating/" + file));
    std::string line;
    std::getline(in, line);  // the header
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        Rated r;
        std::getline(fields, r.puzzle, '\t');
        std::getline(fields, r.er, '\t');
        std::getline(fields, r.ep, '\t');
        std::getline(fields, r.ed, '\t');
        std::getline(fields, r.hardest, '\t');
        all.push_back(r);
    }
    return all;
}

// Every step-th of the set, at most count (all of them when full).
std::vector<Rated> Sample(const std::vector<Rated>& all, size_t count)
{
    if (Full() || all.size() <= count)
        return all;
    std::vector<Rated> some;
    const size_t step = all.size() / count;
    for (size_t i = 0; i < all.size() && some.size() < count; i += step)
        some.push_back(all[i]);
    return some;
}

Luach Board(const std::string& text)
{
    Luach board;
    EXPECT_TRUE(ParseBoardText(text, board)) << text;
    return board;
}

std::vector<Step> AsSteps(const std::vector<SeStep>& path)
{
    std::vector<Step> steps;
    for (const SeStep& s : path) {
        Step step;
        step.eliminations = s.eliminations;
        if (s.placement.cell >= 0)
            step.placements.push_back(s.placement);
        steps.push_back(step);
    }
    return steps;
}

struct SetCase {
    const char* file;
    size_t sample;
    // The most puzzles whose ER (and so EP, ED) may differ from Sudoku
    // Explainer's: on the sample, and on the whole set.
    int sampleOff;
    int fullOff;
};

class SeAgreement : public ::testing::TestWithParam<SetCase> {};

}  // namespace

TEST_P(SeAgreement, ErEpEdAgreeWithSudokuExplainerOnTheSet)
{
    const SetCase& set = GetParam();
    const std::vector<Rated> rated = Sample(LoadRated(set.file), set.sample);
    ASSERT_FALSE(rated.empty()) << set.file;
    int er = 0, ep = 0, ed = 0;
    std::string offs;
    for (const Rated& r : rated) {
        const SeRating rating = RateSe(Board(r.puzzle));
        ASSERT_EQ(rating.outcome, SeRating::Outcome::Rated) << r.puzzle;
        const bool erOff = text::TenthsText(rating.erTenths) != r.er;
        const bool epOff = text::TenthsText(rating.epTenths) != r.ep;
        const bool edOff = text::TenthsText(rating.edTenths) != r.ed;
        er += erOff;
        ep += epOff;
        ed += edOff;
        if (erOff || epOff || edOff)
            offs += "\n" + r.puzzle + " " + text::TenthsText(rating.erTenths) + "/" + text::TenthsText(rating.epTenths) +
                    "/" + text::TenthsText(rating.edTenths) + " " + rating.hardest + ", not " + r.er + "/" + r.ep + "/" +
                    r.ed + " " + r.hardest;
    }
    const int most = Full() ? set.fullOff : set.sampleOff;
    EXPECT_LE(er, most) << set.file << " of " << rated.size() << offs;
    EXPECT_LE(ep, most) << set.file << offs;
    EXPECT_LE(ed, most) << set.file << offs;
}

INSTANTIATE_TEST_SUITE_P(RatedSets, SeAgreement,
                         ::testing::Values(SetCase{"se121_qqwing_any_2000.tsv", 200, 0, 1},
                                           SetCase{"se121_17clue_2000.tsv", 200, 0, 0},
                                           SetCase{"se121_dev_300.tsv", 30, 0, 1}));

TEST(SeRatingPath, EveryStepAgreesWithTheSolutionAndTheTripleFollowsThePath)
{
    for (const char* file : {"se121_qqwing_any_2000.tsv", "se121_17clue_2000.tsv", "se121_dev_300.tsv"}) {
        for (const Rated& r : Sample(LoadRated(file), 25)) {
            const Luach board = Board(r.puzzle);
            std::vector<SeStep> path;
            const SeRating rating = RateSe(board, &path, nullptr);
            ASSERT_EQ(rating.outcome, SeRating::Outcome::Rated) << r.puzzle;
            const SolutionCount count = CountSolutions(board, 2);
            ASSERT_EQ(count.count, 1);
            EXPECT_EQ(PathFault(board, AsSteps(path), count.first), "") << r.puzzle;
            ASSERT_EQ(rating.steps, static_cast<int>(path.size()));
            int er = 0;
            std::string hardest;
            for (const SeStep& step : path) {
                if (step.tenths > er) {
                    er = step.tenths;
                    hardest = step.name;
                }
            }
            EXPECT_EQ(rating.erTenths, er) << r.puzzle;
            EXPECT_EQ(rating.hardest, hardest) << r.puzzle;
            EXPECT_EQ(rating.edTenths, path.front().tenths) << r.puzzle;
            int ep = 0;
            for (const SeStep& step : path) {
                ep = std::max(ep, step.tenths);
                if (step.placement.cell >= 0)
                    break;
            }
            EXPECT_EQ(rating.epTenths, ep) << r.puzzle;
        }
    }
}

TEST(SeRatingPath, BoardsThatAreNotPuzzlesAreToldApart)
{
    Luach empty{};
    EXPECT_EQ(RateSe(empty).outcome, SeRating::Outcome::NotUnique);
    Luach collision = Board("11...............................................................................");
    EXPECT_EQ(RateSe(collision).outcome, SeRating::Outcome::NoSolution);
    Luach outOfRange = Board(LoadRated("se121_dev_300.tsv").front().puzzle);
    outOfRange.cells[0] = 10;
    EXPECT_EQ(RateSe(outOfRange).outcome, SeRating::Outcome::NoSolution);
}

TEST(SeRatingPath, ASolvedBoardTakesNoStep)
{
    const Rated first = LoadRated("se121_dev_300.tsv").front();
    const Luach solution = CountSolutions(Board(first.puzzle), 2).first;
    const SeRating rating = RateSe(solution);
    EXPECT_EQ(rating.outcome, SeRating::Outcome::Rated);
    EXPECT_EQ(rating.steps, 0);
    EXPECT_EQ(rating.erTenths, 0);
}

TEST(SeRatingPath, ACancelledRatingSaysSo)
{
    std::atomic<bool> cancel{true};
    const Rated first = LoadRated("se121_dev_300.tsv").front();
    EXPECT_EQ(RateSe(Board(first.puzzle), nullptr, &cancel).outcome, SeRating::Outcome::Cancelled);
}

TEST(SeRatingPath, TheTripleTextHasOneDecimalEach)
{
    SeRating rating;
    rating.erTenths = 72;
    rating.epTenths = 12;
    rating.edTenths = 200;
    EXPECT_EQ(SeTripleText(rating), "ER 7.2/1.2/20.0");
}

// The path takes the first hint in a scan order of rows and columns, as
// Sudoku Explainer does, so a copy of a puzzle may take other steps; the
// triple stays the same below 8.0, while a forcing chain of several
// branches (8.0 and up), its nodes found in another order, may come out a
// few length steps longer or shorter (0.1 on most copies, up to 0.3).
TEST(SeRatingPath, EquivalentCopiesGetTheSameTriple)
{
    TestDraws draw(2027);
    for (const char* file : {"se121_qqwing_any_2000.tsv", "se121_dev_300.tsv"}) {
        for (const Rated& r : Sample(LoadRated(file), 30)) {
            const Luach board = Board(r.puzzle);
            const SeRating rating = RateSe(board);
            for (int copy = 0; copy < 2; ++copy) {
                const SeRating other = RateSe(Transformed(board, RandomTransform(draw)));
                EXPECT_LE(std::abs(other.erTenths - rating.erTenths), rating.erTenths >= 80 ? 3 : 0) << r.puzzle;
                EXPECT_LE(std::abs(other.epTenths - rating.epTenths), rating.epTenths >= 80 ? 3 : 0) << r.puzzle;
                EXPECT_EQ(other.edTenths, rating.edTenths) << r.puzzle;
            }
        }
    }
}

// The techniques whose rating does not depend on the pattern found have
// Sudoku Explainer's rating at every step of the paths of a sample of the
// sets, and each of them but Direct Claiming (on no path of any puzzle of
// the three sets) is met there, so that no other weight goes unchecked.
TEST(SeRatingPath, EachFixedTechniqueHasSudokuExplainersRating)
{
    const std::vector<std::pair<std::string, std::vector<int>>> fixed = {
        {"Hidden Single", {10, 12, 15}}, {"Direct Pointing", {17}}, {"Direct Claiming", {19}},
        {"Direct Hidden Pair", {20}},    {"Naked Single", {23}},    {"Direct Hidden Triplet", {25}},
        {"Pointing", {26}},              {"Claiming", {28}},        {"Naked Pair", {30}},
        {"X-Wing", {32}},                {"Hidden Pair", {34}},     {"Naked Triplet", {36}},
        {"Swordfish", {38}},             {"Hidden Triplet", {40}},  {"XY-Wing", {42}},
        {"XYZ-Wing", {44}},              {"Naked Quad", {50}},      {"Jellyfish", {52}},
        {"Hidden Quad", {54}},
    };
    std::vector<Rated> puzzles;
    for (const char* file : {"se121_qqwing_any_2000.tsv", "se121_17clue_2000.tsv", "se121_dev_300.tsv"}) {
        for (const Rated& r : Sample(LoadRated(file), 100))
            puzzles.push_back(r);
    }
    // Two puzzles of the sets whose paths take a Hidden Quad, which the
    // sample meets nowhere.
    puzzles.push_back({"......6........12.8......9...6.9.....2.3...1.9..12.73..3..5.2...8..6937..5.7...81", "", "", "", ""});
    puzzles.push_back({".....9.175.784..3...91.....3.......8.4.......925.........3....4.72....9.....7.852", "", "", "", ""});
    std::vector<bool> met(fixed.size());
    for (const Rated& r : puzzles) {
        std::vector<SeStep> path;
        ASSERT_EQ(RateSe(Board(r.puzzle), &path, nullptr).outcome, SeRating::Outcome::Rated) << r.puzzle;
        for (const SeStep& step : path) {
            for (size_t t = 0; t < fixed.size(); ++t) {
                if (step.name != fixed[t].first)
                    continue;
                met[t] = true;
                const std::vector<int>& tenths = fixed[t].second;
                EXPECT_NE(std::find(tenths.begin(), tenths.end(), step.tenths), tenths.end())
                    << step.name << " rated " << step.tenths << " in " << r.puzzle;
            }
        }
    }
    for (size_t t = 0; t < fixed.size(); ++t) {
        if (fixed[t].first != "Direct Claiming") {
            EXPECT_TRUE(met[t]) << fixed[t].first << " is met on no path of the sample";
        }
    }
}
