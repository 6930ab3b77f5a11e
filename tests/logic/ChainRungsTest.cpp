// The Fiendish and Diabolical rungs (finned Swordfish and Jellyfish, the
// chains, Sue de Coq, the almost locked sets, the forcing chains): every
// finder's every instance on the positions the ladder passes through on
// hard puzzles agrees with the solution; each chain written out is a real
// alternating chain of the grid whose ends prove its eliminations; each
// rung applies on a known puzzle and not on boards without the links it
// needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Puzzles.h"
#include "StepCheck.h"
#include "logic/Bits.h"
#include "logic/Technique.h"
#include "logic/Houses.h"
#include "logic/Ladder.h"
#include "logic/Rating.h"
#include "formats/BoardLine.h"
#include "solver/SolutionCounter.h"

namespace {

// The rungs from Fiendish up, as the ladder lists them.
std::vector<Rung> NewRungs()
{
    // LadderRungs returns a pointer to its rungs and sets count to their number, so count is only
    // meaningful after that call.
    int count = 0;
    const Rung* rungs = LadderRungs(count);
    std::vector<Rung> found;
    for (int i = 0; i < count; ++i) {
        // The comparison leans on Level being declared from easy to hard. The rungs are copied in
        // ladder order, so kNewRungs keeps that order too.
        if (LevelOf(rungs[i].technique) >= Level::Fiendish)
            found.push_back(rungs[i]);
    }
    return found;
}

// Shared by the walk in AlongThePath and by the test on boards without links, so a rung added to
// the ladder at Fiendish or above is covered by both without a change here.
const std::vector<Rung> kNewRungs = NewRungs();

// Keeps a copy of every step a finder hands over. Take answers false each time, and the tests
// count on that answer letting the finder go on to its next instance instead of stopping at the
// first.
class Collect : public StepSink {
public:
    bool Take(const Step& step) override
    {
        steps.push_back(step);
        return false;
    }
    std::vector<Step> steps;
};

// What ChainFault demands of the links. X stays on one digit, XY has its strong links inside cells
// and its weak links between cells, and Mixed may use either kind anywhere. None marks a technique
// whose chain text ChainFault is not asked to read.
enum class ChainFamily { None, X, XY, Mixed };

// Works by ranges of the Technique enum, so the tiers of one kind have to stay next to each other
// there, from shortest to longest. A tier declared outside its range would come back as None and
// its chains would no longer be checked link by link.
ChainFamily FamilyOf(Technique t)
{
    if (t >= Technique::XChain6 && t <= Technique::XChain20)
        return ChainFamily::X;
    if (t >= Technique::XYChain8 && t <= Technique::XYChain24)
        return ChainFamily::XY;
    if (t >= Technique::Aic6 && t <= Technique::Aic24)
        return ChainFamily::Mixed;
    return ChainFamily::None;
}

// The longest chain a tier may hold, counted in nodes (candidates), not links: XChain6 allows 6
// nodes joined by 5 links. The default serves XYChain24 and Aic24. Techniques without a chain
// family land there too, but ChainFault is not called for them.
int MostNodesOf(Technique t)
{
    switch (t) {
    case Technique::XChain6: case Technique::Aic6: return 6;
    case Technique::XChain8: case Technique::XYChain8: case Technique::Aic8: return 8;
    case Technique::XChain10: case Technique::XYChain10: case Technique::Aic10: return 10;
    case Technique::XYChain12: return 12;
    case Technique::XChain14: case Technique::Aic14: return 14;
    case Technique::XYChain16: return 16;
    case Technique::Aic18: return 18;
    case Technique::XChain20: return 20;
    default: return 24;
    }
}

// One candidate: cell runs from 0 to 80, row by row, and digit from 1 to 9.
struct Node {
    int cell, digit;
};

// "r1c2=5" -> {cell, digit}; false when malformed.
bool ParseNode(const std::string& text, Node& node)
{
    if (text.size() != 6 || text[0] != 'r' || text[2] != 'c' || text[4] != '=')
        return false;
    // For "r1c2=5" this gives cell 9 * 0 + 1 = 1 and digit 5; "r9c9=1" gives cell 9 * 8 + 8 = 80.
    node = {9 * (text[1] - '1') + text[3] - '1', text[5] - '0'};
    return node.cell >= 0 && node.cell < 81 && node.digit >= 1 && node.digit <= 9;
}

// A candidate counts only while its cell is still empty, so a node on a filled cell is refused
// whatever the candidate set says.
bool Present(const CandidateGrid& grid, const Node& n) { return grid.Digit(n.cell) == 0 && grid.Has(n.cell, n.digit); }

// At least one of a and b must be true. That holds when they are the only two candidates of one
// cell, or the only two places for a digit in a house they share. The house test counts the places
// without asking whether they are a and b, so both have to be checked with Present first, as
// ChainFault does.
bool Strong(const CandidateGrid& grid, const Node& a, const Node& b)
{
    // The digits must differ: otherwise a cell with a single candidate would pass as a strong link
    // from that candidate to itself.
    if (a.cell == b.cell)
        return a.digit != b.digit && grid.Candidates(a.cell) == (DigitBit(a.digit) | DigitBit(b.digit));
    if (a.digit != b.digit)
        return false;
    // Two cells may share more than one house, and one of them with exactly two places is enough,
    // so a shared house with more places does not end the search.
    for (int kind = 0; kind < 3; ++kind) {
        const int house = Houses().houses[a.cell][kind];
        if (house == Houses().houses[b.cell][kind] && BitCount(grid.Places(house, a.digit)) == 2)
            return true;
    }
    return false;
}

// At most one of a and b can be true: two digits in one cell, or one digit in two cells that see
// each other. This follows from the rules alone, so no grid is needed, and it also serves to test
// an elimination against the chain's ends.
bool Weak(const Node& a, const Node& b)
{
    if (a.cell == b.cell)
        return a.digit != b.digit;
    return a.digit == b.digit && Sees(a.cell, b.cell);
}

// Empty when step's chain is an alternating chain of its family on grid
// that proves every elimination and placement of the step.
std::string ChainFault(const CandidateGrid& grid, const Step& step)
{
    const ChainFamily family = FamilyOf(step.technique);
    std::istringstream in(step.chain);
    std::vector<Node> nodes;
    std::vector<char> links;
    std::string token;
    while (in >> token) {
        // Nodes and links take turns in the text. With equal counts a node is due, otherwise a
        // link: "r1c1=5 = r1c9=5" goes from 0/0 to 1/0, 1/1 and ends at 2/1.
        if (nodes.size() == links.size()) {
            Node node{};
            if (!ParseNode(token, node))
                return "bad node " + token;
            nodes.push_back(node);
        } else {
            if (token != "=" && token != "-")
                return "bad link " + token;
            links.push_back(token[0]);
        }
    }
    // The second condition refuses a text that ends on a link. The third wants an odd number of
    // links, because a chain that alternates and starts with a strong link ends with one only
    // then: 5 links run strong, weak, strong, weak, strong.
    if (nodes.size() < 2 || links.size() + 1 != nodes.size() || links.size() % 2 == 0)
        return "not a chain from strong link to strong link";
    if (static_cast<int>(nodes.size()) > MostNodesOf(step.technique))
        return "longer than its tier";
    for (size_t i = 0; i < links.size(); ++i) {
        const Node& a = nodes[i];
        const Node& b = nodes[i + 1];
        if (!Present(grid, a) || !Present(grid, b))
            return "a node is not a candidate";
        // Links are counted from 0, so the even ones are the strong ones. The sign written in the
        // text and the link found on the grid are checked separately, since a right sign proves
        // nothing about the grid.
        const bool strong = i % 2 == 0;
        if (links[i] != (strong ? '=' : '-'))
            return "links do not alternate";
        if (strong ? !Strong(grid, a, b) : !Weak(a, b))
            return "not a link: " + CellName(a.cell) + " " + CellName(b.cell);
        const bool inCell = a.cell == b.cell;
        if (family == ChainFamily::X && inCell)
            return "an X-Chain leaves its digit";
        // A strong link must stay in its cell and a weak one must leave it. In r2c9=1 = r2c9=4 -
        // r6c9=4 the first link joins the two candidates of r2c9, and the second carries digit 4
        // over to r6c9.
        if (family == ChainFamily::XY && inCell != strong)
            return "an XY-Chain links cells other than by their shared digit";
    }
    const Node& first = nodes.front();
    const Node& last = nodes.back();
    // If the first node is false, the strong and weak links force the last one to be true, so one
    // end always holds and a candidate in conflict with both ends is false. For the X-Chain on 9
    // from r5c6 to r7c5, r5c5 sees the one along row 5 and the other along column 5.
    for (const CellDigit& e : step.eliminations) {
        const Node x{e.cell, e.digit};
        if (!Weak(x, first) || !Weak(x, last))
            return "elimination " + CellName(e.cell) + " does not see both ends";
    }
    // A placement needs a chain that starts and ends on the same candidate: assuming it false then
    // makes it true, so it is true and may be placed.
    for (const CellDigit& p : step.placements) {
        if (first.cell != last.cell || first.digit != last.digit || p.cell != first.cell || p.digit != first.digit)
            return "placement without a loop back to it";
    }
    return "";
}

std::vector<Luach> Sample(const char* set, size_t count)
{
    std::vector<Luach> boards;
    for (const std::string& line : SamplePuzzles(LoadPuzzles(PuzzleSetPath(set)), count)) {
        Luach board;
        // A line that does not parse is left out without a failure, so the result can hold fewer
        // than count boards.
        if (ParseBoardText(line, board))
            boards.push_back(board);
    }
    return boards;
}

// Follows the rating's path on board (round by round, as the rating does)
// and, at every position the rungs below Fiendish cannot go on from,
// hands each new finder's every instance to check.
template <typename Check>
void AlongThePath(const Luach& board, Check check)
{
    // A limit of 2 is enough to tell one solution from several. The solution found, count.first,
    // is what the steps are checked against and what SearchStep gets. A failing ASSERT here leaves
    // only this function, and the caller goes on with its next board.
    const SolutionCount count = CountSolutions(board, 2);
    ASSERT_EQ(count.count, 1);
    CandidateGrid grid;
    ASSERT_TRUE(grid.Reset(board));
    std::vector<Step> round;
    // A fault stops the walk: the grid after a wrong step is no puzzle.
    for (int guard = 0; guard < 729 && !grid.Solved() && !::testing::Test::HasFailure(); ++guard) {
        const bool stuck = !NextLogicalRound(grid, round);
        // round.front() is read only when NextLogicalRound succeeded. A first step of Fiendish or
        // above means the easier rungs have nothing left here.
        if (stuck || LevelOf(round.front().technique) >= Level::Fiendish) {
            for (const Rung& rung : kNewRungs) {
                Collect all;
                Step scratch;
                rung.Find(grid, scratch, &all);
                for (Step& step : all.steps) {
                    // The step is labelled with the rung that was asked, because check picks its
                    // tests by technique and must not depend on what the finder left in the field.
                    step.technique = rung.technique;
                    check(grid, step, count.first);
                }
            }
        }
        if (stuck) {
            // After a failed round the vector may be empty, so it is given exactly one step for
            // SearchStep to fill. The walk then goes on from positions that no rung can solve.
            round.resize(1);
            ASSERT_TRUE(SearchStep(grid, count.first, round.front()));
        }
        // The steps of a round were all found before any of them is applied, and each one applied
        // changes the grid under the next. So each is passed through TrimToGrid first and skipped
        // when that returns false.
        for (Step& step : round) {
            if (TrimToGrid(grid, step))
                ApplyStep(grid, step);
        }
    }
    // Also catches a walk that used up its guard without solving the grid. After an earlier
    // failure the unsolved grid is expected and is not reported again.
    EXPECT_TRUE(grid.Solved() || ::testing::Test::HasFailure());
}

}  // namespace

TEST(ChainRungs, EveryInstanceOnHardPositionsIsSoundAndEveryChainIsReal)
{
    std::set<Technique> seen;
    std::vector<Luach> boards = Sample("forum_hardest_1905_11plus_2000.txt", 12);
    for (const Luach& board : Sample("qqwing_any_2000.txt", 500)) {
        // Rating first keeps the walk to the puzzles that need one of the rungs under test; the
        // rest of the 500 would add time and few positions.
        if (LevelOf(RatePuzzle(board).hardest) >= Level::Fiendish)
            boards.push_back(board);
    }
    for (const Luach& board : boards) {
        AlongThePath(board, [&](const CandidateGrid& grid, const Step& step, const Luach& solution) {
            seen.insert(step.technique);
            EXPECT_EQ(StepFault(step, solution), "") << FormatBoardLine(board) << " " << NameOf(step.technique);
            EXPECT_TRUE(step.placements.size() + step.eliminations.size() > 0);
            // Only the chain families write the node and link text that ChainFault can parse. The
            // forcing chains write implications with "=>", so for them the test asks only that a
            // chain is there. The second condition relies on ContradictionChain and the techniques
            // after it standing last in the enum.
            if (FamilyOf(step.technique) != ChainFamily::None) {
                EXPECT_EQ(ChainFault(grid, step), "") << StepSentence(step);
            } else if (step.technique >= Technique::ContradictionChain) {
                EXPECT_FALSE(step.chain.empty()) << StepSentence(step);
            }
        });
    }
    // Without this the checks above could pass on a finder that never finds anything. Rungs not
    // listed here, such as the Jellyfish ones, have their puzzle in kKnownUses.
    for (Technique t : {Technique::FinnedSwordfish, Technique::XChain6, Technique::XYChain8, Technique::XYChain10,
                        Technique::Aic6, Technique::Aic8, Technique::SueDeCoq, Technique::AlsXZ,
                        Technique::AlsXYWing, Technique::ContradictionChain,
                        Technique::CellForcingChain, Technique::HouseForcingChain,
                        Technique::DynamicContradiction, Technique::DynamicCellForcing,
                        Technique::DynamicHouseForcing, Technique::DynamicLockedContradiction})
        EXPECT_TRUE(seen.count(t)) << NameOf(t) << " never applied on the sample";
}

// A puzzle on whose path each rung is the easiest step somewhere, and the
// sentence of that first step where it is worth fixing.
struct KnownUse {
    Technique technique;
    const char* puzzle;
    const char* firstSentence;  // empty: not fixed here
};

// The order matters: the test of the tiers takes entry 8, the XYChain12 one, by its index, so a
// new entry belongs after it or the index must move along. One puzzle may stand for several rungs.
const KnownUse kKnownUses[] = {
    {Technique::FinnedSwordfish, ".9.12.3...1...784..6...4..2....46......8.9.3.8..........6..8....8.73..1.2..4..7..",
     "Finned Swordfish: 5 in r3,r5,r8,c1,c3,c7,b4 (r3c1,r3c3,r5c2,r5c3,r5c7,r8c1,r8c7) => "
     "r4c3<>5, r6c3<>5"},
    {Technique::SashimiSwordfish, "..92....8....6.4...78.3....9..67.....5.8.23.4......7...3......6..2.....556.48....",
     ""},
    {Technique::FinnedJellyfish, "..92....8....6.4...78.3....9..67.....5.8.23.4......7...3......6..2.....556.48....",
     ""},
    {Technique::SashimiJellyfish, "7....2.......3.1....3..5....1......3.......28..2.79..5.21..37..8.9.2....4.58.1...",
     ""},
    {Technique::XChain6, "..48..13.2.5.....46...1.2...6...1.....86..3..3...........7..4.57......28..6..5...",
     "X-Chain: 9 (r5c6=9 = r3c6=9 - r3c9=9 = r2c8=9 - r7c8=9 = r7c5=9) => r5c5<>9"},
    {Technique::XChain8, ".......3..4...95.....65......58.24...9..4.827...7...........95.6....32.42..9.5..8",
     ""},
    {Technique::XYChain8, "9..45..8..5...37.......1..9..41.....63.7.....7.5.39...57.64.3............485.....",
     "XY-Chain: 1246 (r2c9=1 = r2c9=4 - r6c9=4 = r6c9=6 - r9c9=6 = r9c9=2 - r7c8=2 = r7c8=1) => "
     "r2c8<>1, r7c9<>1"},
    {Technique::XYChain10, "..43.9.2...7.4..6......2..8.7...34.25..4.86......9....9......5.4.3.5.....2......3",
     ""},
    {Technique::XYChain12, "9........6...34.....3....82...6..418....8...7..732...9.....8.267..9.2.4.....7....",
     ""},
    {Technique::XYChain16, ".....8..36.8.9....9.......583.1.95...4......1..1..5.3.2..........4.6..89...4...2.",
     ""},
    {Technique::XYChain24, "........85...631.2...91..53.4.......2.6..5..4..1..4.2.1.3.......6......18...5..9.",
     ""},
    {Technique::Aic6, ".9.12.3...1...784..6...4..2....46......8.9.3.8..........6..8....8.73..1.2..4..7..",
     ""},
    {Technique::Aic8, ".....8..36.8.9....9.......583.1.95...4......1..1..5.3.2..........4.6..89...4...2.",
     ""},
    {Technique::Aic10, "5.9...6.........8.843.....1.........9...7.1.8.61..53......3.5.4..6..7..939..4.8..",
     ""},
    {Technique::Aic14, "5.9...6.........8.843.....1.........9...7.1.8.61..53......3.5.4..6..7..939..4.8..",
     ""},
    {Technique::Aic18, "9876..5..4...98.....3.57...87...56....4.6...........2.53..7.9....1.....3........6",
     ""},
    {Technique::SueDeCoq, "5.9...6.........8.843.....1.........9...7.1.8.61..53......3.5.4..6..7..939..4.8..",
     "Sue de Coq: 235679 in r3,b3 (r3c7,r3c8,r3c5,r3c6,r1c9,r2c9) => r3c4<>6, r3c4<>9, r2c7<>7"},
    {Technique::AlsXZ, ".9.12.3...1...784..6...4..2....46......8.9.3.8..........6..8....8.73..1.2..4..7..",
     "ALS-XZ: 79 in r6,b6 ({r6c3,r6c5}=179 -7- {r4c7,r5c7,r6c7,r6c8}=25679) => r6c9<>9"},
    {Technique::AlsXYWing, "..43.9.2...7.4..6......2..8.7...34.25..4.86......9....9......5.4.3.5.....2......3",
     "ALS-XY-Wing: 139 in r3,r5,r6 ({r5c3}=19 -9- {r3c1,r3c3,r3c4}=1369 -3- {r6c1}=13) => r5c2<>1"},
    {Technique::ContradictionChain, "4...6..3......7...26..5.7.131.....9572............3....3....6.7..79...1...47...53",
     "Contradiction forcing chain: 4 (r2c7=4 => r4c7<>4 => r5c9=4 => r5c5<>4 => c5 has no place "
     "for 4) => r2c7<>4"},
    {Technique::DynamicContradiction, ".....4..7...79......93...8.57.2.3....8.........2..854.3......942..5..3....79.1...",
     ""},
    {Technique::DynamicCellForcing, "........1..2..3....4..5..6.....7.6...6...8..54.7....8..3..8..5..7..65.3.9..3..8..",
     ""},
    {Technique::DynamicHouseForcing, "98.7..6..7..5..9....4.8....6...7..3....3...96.....57..5..2..3....2..1.......5...2",
     ""},
    {Technique::DynamicLockedContradiction, "........1..2..3.4..5.14........6.5....7..8.3.62......4..9.2...8.3.8...9..7...94..",
     ""},
    {Technique::DynamicLockedCellForcing, "........1..2..3.4..4..5.6.....7..5.6.5..8..1.9.......8..3..7....6..1...42..9.....",
     ""},
    {Technique::DynamicLockedHouseForcing, "98.7..6..75.....9...6......4...3.5.2..85...7......4....1....3....76...5.....2...1",
     ""},
};

TEST(ChainRungs, EachRungAppliesOnAKnownPuzzleAndWritesItsStep)
{
    for (const KnownUse& use : kKnownUses) {
        Luach board;
        ASSERT_TRUE(ParseBoardText(use.puzzle, board)) << use.puzzle;
        std::vector<Step> path;
        const Rating rating = RatePuzzle(board, path);
        ASSERT_EQ(rating.outcome, Rating::Outcome::Rated) << use.puzzle;
        // Stays null when the technique is not on the path, which the ASSERT after the loop
        // reports. It points into path, so path must not change while first is in use.
        const Step* first = nullptr;
        for (const Step& step : path) {
            if (step.technique == use.technique) {
                first = &step;
                break;
            }
        }
        ASSERT_NE(first, nullptr) << NameOf(use.technique) << " not on the path of " << use.puzzle;
        // The whole path is checked, not only the step looked for, since a wrong step before it
        // would make its position meaningless.
        EXPECT_EQ(PathFault(board, path, CountSolutions(board, 2).first), "") << use.puzzle;
        if (*use.firstSentence) {
            EXPECT_EQ(StepSentence(*first), use.firstSentence);
        }
    }
}

TEST(ChainRungs, NoRungAppliesWithoutLinksOrOnAFinishedBoard)
{
    // An empty board has no house with two places for a digit and no cell
    // with two candidates, nor has a board with one given, and no single
    // assumption on them leaves a single; a solved board has no candidate.
    Luach empty{};
    Luach oneGiven{};
    // Cell 40 is 9 * 4 + 4, the centre of the board, r5c5.
    oneGiven.cells[40] = 5;
    Luach solved{};
    ASSERT_TRUE(ParseBoardText(
        "534678912672195348198342567859761423426853791713924856961537284287419635345286179", solved));
    for (const Luach& board : {empty, oneGiven, solved}) {
        CandidateGrid grid;
        ASSERT_TRUE(grid.Reset(board));
        for (const Rung& rung : kNewRungs) {
            Step step;
            Collect all;
            // Each finder is asked in both ways it can be called: without a sink, where its answer
            // counts, and with one, where nothing may be collected.
            EXPECT_FALSE(rung.Find(grid, step, nullptr)) << NameOf(rung.technique);
            rung.Find(grid, step, &all);
            EXPECT_TRUE(all.steps.empty()) << NameOf(rung.technique);
        }
    }
}

TEST(ChainRungs, TheTiersOfAChainKindSplitItsInstancesByLength)
{
    // At a position where an XY-Chain of 12 is the easiest step, the
    // shorter tiers of the kind find nothing and the longer ones are not
    // asked; the chain found holds 11 or 12 candidates.
    Luach board;
    // Entry 8 is the puzzle listed for XYChain12.
    ASSERT_TRUE(ParseBoardText(kKnownUses[8].puzzle, board));
    CandidateGrid grid;
    ASSERT_TRUE(grid.Reset(board));
    Step step;
    // 81 cells with 9 digits make 729 candidates, so a walk in which each step removes at least
    // one cannot need more turns.
    for (int guard = 0; guard < 729; ++guard) {
        ASSERT_TRUE(NextLogicalStep(grid, step));
        if (step.technique == Technique::XYChain12)
            break;
        ASSERT_TRUE(ApplyStep(grid, step));
    }
    // The loop can also end by running out of turns, and the checks below mean nothing unless it
    // stopped at an XY-Chain of this tier.
    ASSERT_EQ(step.technique, Technique::XYChain12);
    Step other;
    EXPECT_FALSE(FindInstances(Technique::XYChain8, grid, other, nullptr));
    EXPECT_FALSE(FindInstances(Technique::XYChain10, grid, other, nullptr));
    std::istringstream in(step.chain);
    int nodes = 0;
    // Counts the nodes alone: their tokens begin with 'r', while a link is a bare "=" or "-".
    for (std::string token; in >> token;)
        nodes += token[0] == 'r';
    EXPECT_GE(nodes, 11) << step.chain;
    EXPECT_LE(nodes, 12) << step.chain;
}

TEST(ChainRungs, NoXYChainWithoutCellsOfTwoCandidatesWhereMixedChainsAbound)
{
    // Two 17-clue starts where no cell has two candidates: the chains of
    // houses with two places give alternating chains, never an XY-Chain.
    for (const char* puzzle : {".................1..2..3........234..1...5....6.78........1.7....4...2...5..6....",
                               ".................1..2..3.4......5........67.214......8....8......6...3..5...1..9."}) {
        Luach board;
        ASSERT_TRUE(ParseBoardText(puzzle, board));
        CandidateGrid grid;
        ASSERT_TRUE(grid.Reset(board));
        Step step;
        for (Technique tier : {Technique::XYChain8, Technique::XYChain10, Technique::XYChain12, Technique::XYChain16,
                               Technique::XYChain24})
            EXPECT_FALSE(FindInstances(tier, grid, step, nullptr)) << puzzle;
        // Shows that the misses above come from the missing two-candidate cells and not from a
        // grid without chains.
        ASSERT_TRUE(FindInstances(Technique::Aic6, grid, step, nullptr)) << puzzle;
        EXPECT_EQ(StepFault(step, CountSolutions(board, 2).first), "") << puzzle;
        // ChainFault takes the family and the greatest length from step.technique, here as
        // FindInstances left it.
        EXPECT_EQ(ChainFault(grid, step), "") << StepSentence(step);
    }
}
