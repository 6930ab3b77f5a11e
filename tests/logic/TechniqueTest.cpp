// Each technique's finder on a small hand-made candidate grid where it
// applies (the step it gives, exactly) and on a near copy where it must
// not. The grids start from an empty board (every cell allows every digit);
// a picture of one digit's places narrows that digit, and cells can be set
// to given candidates. BUG+1 needs a whole board and is taken from a real
// puzzle's path.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "logic/Technique.h"
#include "logic/Houses.h"
#include "logic/Ladder.h"
#include "logic/Rating.h"
#include "formats/BoardLine.h"
#include "solver/SolutionCounter.h"

namespace {

using Effects = std::set<std::pair<int, int>>;  // (cell, digit); digit negative for a placement

// One digit's places, nine rows of nine: '.' not a place, 'x' a place that
// stays, '-' a place the step must remove.
void Picture(CandidateGrid& grid, int digit, const std::vector<std::string>& rows)
{
    // Only '.' takes the digit away. 'x' and '-' both leave it possible, so a '-' place is still
    // there for the finder to remove. Pictures of different digits can be laid on one grid, as
    // none of them touches another digit. The caller must give nine rows of nine characters, as
    // the lengths are not checked.
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            if (rows[static_cast<size_t>(r)][static_cast<size_t>(c)] == '.')
                grid.Eliminate(9 * r + c, digit);
        }
    }
}

// "r1c5" -> cell.
int Cell(const std::string& name)
{
    // Characters 1 and 3 are read as single digits from 1 to 9, without a check: "r2c5" gives 9 *
    // 1 + 4 = 13.
    return 9 * (name[1] - '1') + (name[3] - '1');
}

// The cell keeps exactly the digits of candidates.
void Only(CandidateGrid& grid, const std::string& cell, const std::string& candidates)
{
    // Digits are only taken away, so a listed digit that an earlier Picture removed from the cell
    // does not come back.
    for (int d = 1; d <= 9; ++d) {
        if (candidates.find(static_cast<char>('0' + d)) == std::string::npos)
            grid.Eliminate(Cell(cell), d);
    }
}

// "r1c2346789<>12 r23c123<>12 r1c9=9": rows, columns, then the digits removed
// (<>) or the digit placed (=).
Effects Parse(const std::string& text)
{
    // Each token stands for the product of its rows, columns and digits: "r23c123<>12" gives 2 * 3
    // * 2 = 12 effects. Tokens must be parted by exactly one space, as an empty token makes substr
    // throw.
    Effects effects;
    size_t pos = 0;
    while (pos < text.size()) {
        // The last token has no space after it, so find gives npos and min cuts that to the length
        // of the text. pos then lands past the end and the loop stops.
        const size_t end = std::min(text.find(' ', pos), text.size());
        const std::string token = text.substr(pos, end - pos);
        pos = end + 1;
        // For "r1c9=9", c is 2 and op is 4, so the rows are "1", the columns "9" and the digits
        // "9". The operator "<>" is two characters long and "=" one, hence the different skip
        // before the digits.
        const size_t c = token.find('c');
        const bool placed = token.find('=') != std::string::npos;
        const size_t op = placed ? token.find('=') : token.find("<>");
        const std::string rows = token.substr(1, c - 1), columns = token.substr(c + 1, op - c - 1);
        const std::string digits = token.substr(op + (placed ? 1 : 2));
        for (char r : rows) {
            for (char col : columns) {
                // The sign keeps the two kinds of effect apart: placing 9 in r1c9 is {8, -9},
                // while removing it there is {8, 9}.
                for (char d : digits)
                    effects.insert({9 * (r - '1') + (col - '1'), placed ? -(d - '0') : d - '0'});
            }
        }
    }
    return effects;
}

// Uses the same encoding as Parse, so the two sets can be compared. Being a set, the result does
// not depend on the order in which a finder lists its effects, and a repeated effect counts once.
Effects EffectsOf(const Step& step)
{
    Effects effects;
    for (const CellDigit& e : step.eliminations)
        effects.insert({e.cell, e.digit});
    for (const CellDigit& p : step.placements)
        effects.insert({p.cell, -p.digit});
    return effects;
}

// The '-' places of a picture as effects.
std::string Marked(int digit, const std::vector<std::string>& rows)
{
    // Writes one token per cell in the notation Parse reads, so a picture serves both as the grid
    // and as the expected answer, and the two cannot drift apart.
    std::string text;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            if (rows[static_cast<size_t>(r)][static_cast<size_t>(c)] == '-')
                text += (text.empty() ? "" : " ") + CellName(9 * r + c) + "<>" + std::to_string(digit);
        }
    }
    return text;
}

// EXPECT is used here since the ASSERT macros return without a value and so cannot stand in a
// function that returns a grid. A line that fails to parse is reported, but the case still goes on
// with whatever grid results.
CandidateGrid FromBoard(const std::string& line)
{
    Luach board;
    EXPECT_TRUE(ParseBoardText(line, board));
    CandidateGrid grid;
    EXPECT_TRUE(grid.Reset(board));
    return grid;
}

// The grids are functions, so each is built only when the test reaches its case. The effects are
// compared as a whole: an elimination too many fails the case just as a missing one does.
struct Case {
    const char* name;
    Technique technique;
    std::function<CandidateGrid()> applies;
    std::string effects;                      // of the step found on applies()
    std::function<CandidateGrid()> doesNot;   // a near copy without an instance
};

// The other eight digits stay possible in every cell, so the picture is the only restriction on
// the grid.
CandidateGrid Pictured(int digit, const std::vector<std::string>& rows)
{
    CandidateGrid grid;
    Picture(grid, digit, rows);
    return grid;
}

// Cells that are not named keep all nine digits, which is why the expected effects reach every
// other cell that the pattern sees.
CandidateGrid Cells(const std::vector<std::pair<std::string, std::string>>& cells)
{
    CandidateGrid grid;
    for (const auto& [cell, candidates] : cells)
        Only(grid, cell, candidates);
    return grid;
}

// The neutral picture: laid on a grid it removes nothing. With replaces only the rows that matter
// to a pattern.
const std::vector<std::string> kAll(9, "xxxxxxxxx");

// rows is taken by value, so a near copy can be made from a shared picture without changing it.
// Row numbers count from 1, as in cell names, and each text replaces its whole row, including any
// '-' marks in it.
std::vector<std::string> With(std::vector<std::string> rows, const std::vector<std::pair<int, std::string>>& changes)
{
    for (const auto& [row, text] : changes)
        rows[static_cast<size_t>(row - 1)] = text;
    return rows;
}

// The pictures, each beside its near copy.
const auto kPointing = With(kAll, {{1, "xxx------"}, {2, "...xxxxxx"}, {3, "...xxxxxx"}});
// In row 1 the digit fits only inside box 1, so it leaves the rest of that box. The near copy adds
// r1c6, outside the box, and the row no longer claims it.
const auto kClaiming = With(kAll, {{1, "xxx......"}, {2, "---xxxxxx"}, {3, "---xxxxxx"}});
// Rows 1 and 5 hold the digit only in columns 1 and 5, so it leaves those two columns in the seven
// other rows: 14 places. The near copy gives row 5 a third place, r5c7.
const auto kXWing = With(std::vector<std::string>(9, "-xxx-xxxx"), {{1, "x...x...."}, {5, "x...x...."}});
// No row has all three columns: the rows use 1 and 5, 5 and 9, and 1 and 9. The finder must
// therefore accept rows with two places whose union is three columns.
const auto kSwordfish = With(std::vector<std::string>(9, "-xxx-xxx-"), {{1, "x...x...."}, {5, "....x...x"}, {9, "x.......x"}});
// Rows 1, 3, 5 and 7 have two places each, and together they cover just columns 1, 3, 5 and 7. The
// digit leaves those columns in the five other rows.
const auto kJellyfish = With(std::vector<std::string>(9, "-x-x-x-xx"),
                             {{1, "x.x......"}, {3, "..x.x...."}, {5, "....x.x.."}, {7, "x.....x.."}});
// Row 5 has the extra place r5c6, the fin. Either the fin is true or the X-Wing on columns 1 and 5
// holds, so only places in column 5 that also see the fin go: r4c5 and r6c5, in its box.
const auto kFinned = With(kAll, {{1, "x...x...."}, {5, "x...xx..."}, {4, "xxxx-xxxx"}, {6, "xxxx-xxxx"}});
// As the finned picture, but the corner r5c5 is missing and only r5c6 stands for it. That corner
// is all that separates the two techniques, so each picture serves as the other's near copy.
const auto kSashimi = With(kAll, {{1, "x...x...."}, {5, "x....x..."}, {4, "xxxx-xxxx"}, {6, "xxxx-xxxx"}});
// The places are the same as in the sashimi picture, but here the step removes more. Rows 1 and 5
// share column 1, so r1c5 or r5c6 is true, and the digit leaves all four cells that see both, in
// boxes 2 and 5.
const auto kSkyscraper = With(kAll, {{1, "x...x...."}, {5, "x....x..."}, {2, "xxxxx-xxx"}, {3, "xxxxx-xxx"},
                                     {4, "xxxx-xxxx"}, {6, "xxxx-xxxx"}});
// Row 1 has only c2 and c7, column 1 only r3 and r7, and r1c2 and r3c1 meet in box 1. They cannot
// both be true, so r1c7 or r7c1 is, and r7c7 sees both.
const auto kKite = With(kAll, {{1, ".x....x.."}, {2, ".xxxxxxxx"}, {3, "xxxxxxxxx"}, {4, ".xxxxxxxx"},
                               {5, ".xxxxxxxx"}, {6, ".xxxxxxxx"}, {7, "xxxxxx-xx"}, {8, ".xxxxxxxx"},
                               {9, ".xxxxxxxx"}});
// Box 1 has only r1c1 and r3c3, row 6 only r6c3 and r6c8, and the two links meet in column 3. So
// r1c1 or r6c8 is true, and r1c8 goes. The near copy moves r6c3 to r6c5, which breaks the meeting.
const auto kTurbot = With(kAll, {{1, "x..xxxx-x"}, {2, "...xxxxxx"}, {3, "..xxxxxxx"}, {6, "..x....x."}});
// In box 5 the places lie only on row 5 and column 5, and column 8 has only r2c8 and r5c8. A digit
// in r2c5 would force r5c8 and leave box 5 without a place. The near copy adds r4c4, off that
// cross.
const auto kEmptyRectangle = With(kAll, {{1, "xxxxxxx.x"}, {2, "xxxx-xxxx"}, {3, "xxxxxxx.x"}, {4, "xxx.x.x.x"},
                                         {5, "xxxxxxxxx"}, {6, "xxx.x.x.x"}, {7, "xxxxxxx.x"}, {8, "xxxxxxx.x"},
                                         {9, "xxxxxxx.x"}});
// Column 1, box 4 and row 6 have two places each, giving the chain r1c1, r5c1, r6c2, r6c7 in
// alternating colours. r1c7 sees r1c1 and r6c7, which have opposite colours, so it goes. The near
// copy's r4c1 is a third place in both column 1 and box 4.
const auto kColouring = With(kAll, {{1, "xxxxxx-xx"}, {2, ".xxxxxxxx"}, {3, ".xxxxxxxx"}, {4, "...xxxxxx"},
                                    {5, "x..xxxxxx"}, {6, ".x....x.."}, {7, ".xxxxxxxx"}, {8, ".xxxxxxxx"},
                                    {9, ".xxxxxxxx"}});

// A technique may have several entries where it can go wrong in more than one way. The second
// UniqueRectangle1 entry, for instance, has a near copy with all four corners in one box.
std::vector<Case> Cases()
{
    return {
        {"FullHouse", Technique::FullHouse,
         [] { return FromBoard("12345678." + std::string(72, '.')); }, "r1c9=9",
         [] { return FromBoard("1234567.." + std::string(72, '.')); }},
        {"HiddenSingleBox", Technique::HiddenSingleBox,
         [] {
             // The placed digits clear rows 2 and 3 and columns 2 and 3 from box 1, leaving r1c1
             // as its only place for a 1.
             CandidateGrid grid;
             for (const char* cell : {"r2c5", "r3c8", "r5c2", "r7c3"})
                 grid.Place(Cell(cell), 1);
             return grid;
         },
         "r1c1=1",
         [] {
             // Without the 1 in r7c3, column 3 stays open and r1c3 is a second place in the box.
             CandidateGrid grid;
             for (const char* cell : {"r2c5", "r3c8", "r5c2"})
                 grid.Place(Cell(cell), 1);
             return grid;
         }},
        {"HiddenSingleLine", Technique::HiddenSingleLine,
         [] { return Pictured(1, With(kAll, {{1, "x........"}})); }, "r1c1=1",
         [] { return Pictured(1, With(kAll, {{1, "x.x......"}})); }},
        {"NakedSingle", Technique::NakedSingle, [] { return Cells({{"r5c5", "7"}}); }, "r5c5=7",
         [] { return Cells({{"r5c5", "78"}}); }},
        {"Pointing", Technique::Pointing, [] { return Pictured(1, kPointing); }, Marked(1, kPointing),
         [] { return Pictured(1, With(kPointing, {{2, "x..xxxxxx"}})); }},
        {"Claiming", Technique::Claiming, [] { return Pictured(1, kClaiming); }, Marked(1, kClaiming),
         [] { return Pictured(1, With(kClaiming, {{1, "xxx..x..."}})); }},
        {"LockedPair", Technique::LockedPair,
         [] { return Cells({{"r1c1", "12"}, {"r1c2", "12"}}); }, "r1c3456789<>12 r23c123<>12",
         [] { return Cells({{"r1c1", "12"}, {"r2c2", "12"}}); }},
        {"NakedPair", Technique::NakedPair, [] { return Cells({{"r1c1", "12"}, {"r1c5", "12"}}); },
         "r1c2346789<>12", [] { return Cells({{"r1c1", "12"}, {"r1c5", "13"}}); }},
        {"HiddenPair", Technique::HiddenPair,
         [] {
             // Digits 1 and 2 both have only r1c1 and r1c5 in row 1. Those cells still hold all
             // nine digits, so the step has to clear the seven others from them.
             CandidateGrid grid = Pictured(1, With(kAll, {{1, "x...x...."}}));
             Picture(grid, 2, With(kAll, {{1, "x...x...."}}));
             return grid;
         },
         "r1c15<>3456789",
         [] {
             // The 2 gets a third place, r1c7, so the two digits no longer share exactly two
             // cells.
             CandidateGrid grid = Pictured(1, With(kAll, {{1, "x...x...."}}));
             Picture(grid, 2, With(kAll, {{1, "x...x.x.."}}));
             return grid;
         }},
        {"LockedTriple", Technique::LockedTriple,
         [] { return Cells({{"r1c1", "12"}, {"r1c2", "23"}, {"r1c3", "13"}}); }, "r1c456789<>123 r23c123<>123",
         [] { return Cells({{"r1c1", "12"}, {"r1c2", "23"}, {"r2c3", "13"}}); }},
        {"NakedTriple", Technique::NakedTriple,
         [] { return Cells({{"r1c1", "12"}, {"r1c5", "23"}, {"r1c9", "13"}}); }, "r1c234678<>123",
         [] { return Cells({{"r1c1", "12"}, {"r1c5", "23"}, {"r1c9", "14"}}); }},
        {"HiddenTriple", Technique::HiddenTriple,
         [] {
             // Three digits are confined to the same three cells of row 1, and each of them fits
             // in all three.
             CandidateGrid grid;
             for (int d = 1; d <= 3; ++d)
                 Picture(grid, d, With(kAll, {{1, "x...x...x"}}));
             return grid;
         },
         "r1c159<>456789",
         [] {
             // Only digit 3 is given a fourth place, r1c7: one digit that spills over is enough to
             // undo the triple.
             CandidateGrid grid;
             for (int d = 1; d <= 2; ++d)
                 Picture(grid, d, With(kAll, {{1, "x...x...x"}}));
             Picture(grid, 3, With(kAll, {{1, "x...x.x.x"}}));
             return grid;
         }},
        {"NakedQuad", Technique::NakedQuad,
         [] { return Cells({{"r1c1", "12"}, {"r1c3", "23"}, {"r1c5", "34"}, {"r1c7", "14"}}); }, "r1c24689<>1234",
         [] { return Cells({{"r1c1", "12"}, {"r1c3", "23"}, {"r1c5", "34"}, {"r1c7", "15"}}); }},
        {"HiddenQuad", Technique::HiddenQuad,
         [] {
             // Four digits share r1c1, r1c3, r1c5 and r1c7, so 5 to 9 leave those cells.
             CandidateGrid grid;
             for (int d = 1; d <= 4; ++d)
                 Picture(grid, d, With(kAll, {{1, "x.x.x.x.."}}));
             return grid;
         },
         "r1c1357<>56789",
         [] {
             // Digit 4 also fits in r1c9, so the four digits need five cells.
             CandidateGrid grid;
             for (int d = 1; d <= 3; ++d)
                 Picture(grid, d, With(kAll, {{1, "x.x.x.x.."}}));
             Picture(grid, 4, With(kAll, {{1, "x.x.x.x.x"}}));
             return grid;
         }},
        {"XWing", Technique::XWing, [] { return Pictured(1, kXWing); }, Marked(1, kXWing),
         [] { return Pictured(1, With(kXWing, {{5, "x...x.x.."}})); }},
        {"Swordfish", Technique::Swordfish, [] { return Pictured(1, kSwordfish); },
         Marked(1, kSwordfish), [] { return Pictured(1, With(kSwordfish, {{9, "x......xx"}})); }},
        {"Jellyfish", Technique::Jellyfish, [] { return Pictured(1, kJellyfish); },
         Marked(1, kJellyfish), [] { return Pictured(1, With(kJellyfish, {{7, "x.....x.x"}})); }},
        {"FinnedXWing", Technique::FinnedXWing, [] { return Pictured(1, kFinned); },
         "r4c5<>1 r6c5<>1", [] { return Pictured(1, kSashimi); }},
        {"FinnedXWingFinOutsideTheCovers", Technique::FinnedXWing,
         [] { return Pictured(1, kFinned); }, "r4c5<>1 r6c5<>1",
         [] { return Pictured(1, With(kFinned, {{5, "x...x.x.."}})); }},
        {"SashimiXWing", Technique::SashimiXWing, [] { return Pictured(1, kSashimi); },
         "r4c5<>1 r6c5<>1", [] { return Pictured(1, kFinned); }},
        {"XYWing", Technique::XYWing, [] { return Cells({{"r1c1", "12"}, {"r1c5", "13"}, {"r5c1", "23"}}); },
         "r5c5<>3", [] { return Cells({{"r1c1", "12"}, {"r1c5", "13"}, {"r5c1", "24"}}); }},
        {"XYZWing", Technique::XYZWing,
         [] { return Cells({{"r1c1", "123"}, {"r1c5", "13"}, {"r2c2", "23"}}); }, "r1c23<>3",
         [] { return Cells({{"r1c1", "123"}, {"r1c5", "13"}, {"r2c2", "24"}}); }},
        {"UniqueRectangle1", Technique::UniqueRectangle1,
         [] { return Cells({{"r1c1", "12"}, {"r1c4", "12"}, {"r2c1", "12"}, {"r2c4", "123"}}); }, "r2c4<>12",
         [] { return Cells({{"r1c1", "12"}, {"r1c4", "12"}, {"r2c1", "123"}, {"r2c4", "124"}}); }},
        {"UniqueRectangle1NeedsTwoBoxes", Technique::UniqueRectangle1,
         [] { return Cells({{"r1c1", "12"}, {"r1c4", "12"}, {"r2c1", "12"}, {"r2c4", "123"}}); }, "r2c4<>12",
         [] { return Cells({{"r1c1", "12"}, {"r1c2", "12"}, {"r2c1", "12"}, {"r2c2", "123"}}); }},
        {"UniqueRectangle2", Technique::UniqueRectangle2,
         [] { return Cells({{"r1c1", "12"}, {"r1c4", "12"}, {"r2c1", "123"}, {"r2c4", "123"}}); }, "r2c2356789<>3",
         [] { return Cells({{"r1c1", "12"}, {"r1c4", "12"}, {"r2c1", "123"}, {"r2c4", "124"}}); }},
        {"UniqueRectangle3", Technique::UniqueRectangle3,
         [] { return Cells({{"r1c1", "12"}, {"r1c4", "12"}, {"r2c1", "123"}, {"r2c4", "124"}, {"r2c7", "34"}}); },
         "r2c235689<>34",
         [] { return Cells({{"r1c1", "12"}, {"r1c4", "12"}, {"r2c1", "123"}, {"r2c4", "124"}, {"r2c7", "35"}}); }},
        {"UniqueRectangle4", Technique::UniqueRectangle4,
         [] {
             // Row 2 has places for 1 only in the two upper corners, so one of them must be 1. A 2
             // in the other would complete the interchangeable rectangle of 1 and 2, so 2 leaves
             // both.
             CandidateGrid grid = Pictured(1, With(kAll, {{2, "x..x....."}}));
             for (const auto& [cell, candidates] : std::vector<std::pair<std::string, std::string>>{
                      {"r1c1", "12"}, {"r1c4", "12"}, {"r2c1", "123"}, {"r2c4", "124"}})
                 Only(grid, cell, candidates);
             return grid;
         },
         "r2c14<>2",
         [] {
             // With r2c7 as a third place for 1, neither corner has to hold it, and the 2s can
             // stay.
             CandidateGrid grid = Pictured(1, With(kAll, {{2, "x..x..x.."}}));
             for (const auto& [cell, candidates] : std::vector<std::pair<std::string, std::string>>{
                      {"r1c1", "12"}, {"r1c4", "12"}, {"r2c1", "123"}, {"r2c4", "124"}})
                 Only(grid, cell, candidates);
             return grid;
         }},
        {"Skyscraper", Technique::Skyscraper, [] { return Pictured(1, kSkyscraper); },
         Marked(1, kSkyscraper), [] { return Pictured(1, With(kSkyscraper, {{5, "..x..x..."}})); }},
        {"TwoStringKite", Technique::TwoStringKite, [] { return Pictured(1, kKite); },
         Marked(1, kKite),
         [] {
             // Column 1 still has two places, but they are now r5c1 and r7c1, and neither shares
             // box 1 with r1c2.
             return Pictured(1, With(kKite, {{3, ".xxxxxxxx"}, {5, "xxxxxxxxx"}}));
         }},
        {"TurbotFish", Technique::TurbotFish, [] { return Pictured(1, kTurbot); }, Marked(1, kTurbot),
         [] { return Pictured(1, With(kTurbot, {{6, "....x..x."}})); }},
        {"EmptyRectangle", Technique::EmptyRectangle, [] { return Pictured(1, kEmptyRectangle); },
         Marked(1, kEmptyRectangle), [] { return Pictured(1, With(kEmptyRectangle, {{4, "xxxxx.x.x"}})); }},
        {"WWing", Technique::WWing,
         [] {
             // If neither 12 cell were 2, both would be 1 and would clear r5c1 and r5c5, the only
             // places for 1 in row 5. So one of them is 2, and cells that see both lose it.
             CandidateGrid grid = Pictured(1, With(kAll, {{5, "x...x...."}}));
             Only(grid, "r1c1", "12");
             Only(grid, "r9c5", "12");
             return grid;
         },
         "r1c5<>2 r9c1<>2",
         [] {
             // The second place of row 5 is now r5c7, which r9c5 does not see, so both end cells
             // can be 1.
             CandidateGrid grid = Pictured(1, With(kAll, {{5, "x.....x.."}}));
             Only(grid, "r1c1", "12");
             Only(grid, "r9c5", "12");
             return grid;
         }},
        {"RemotePair", Technique::RemotePair,
         [] { return Cells({{"r1c1", "12"}, {"r1c5", "12"}, {"r5c5", "12"}, {"r5c9", "12"}}); }, "r1c9<>12 r5c1<>12",
         [] { return Cells({{"r1c1", "12"}, {"r1c5", "12"}, {"r5c5", "12"}}); }},
        {"SimpleColouring", Technique::SimpleColouring, [] { return Pictured(1, kColouring); },
         Marked(1, kColouring), [] { return Pictured(1, With(kColouring, {{4, "x..xxxxxx"}})); }},
    };
}

// Comparing texts rather than sets makes a failure readable as cell names. The set's fixed order
// means that equal effects give equal text.
std::string Shown(const Effects& effects)
{
    std::string text;
    for (const auto& [cell, digit] : effects)
        text += CellName(cell) + (digit < 0 ? "=" + std::to_string(-digit) : "<>" + std::to_string(digit)) + " ";
    return text;
}

}  // namespace

TEST(Technique, EachFinderFindsItsPatternAndNotItsNearCopy)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        Step step;
        const CandidateGrid applies = c.applies();
        // The checks below read the step, so a pattern that is not found ends the test at once,
        // and the cases after it do not run.
        ASSERT_TRUE(FindInstances(c.technique, applies, step, nullptr));
        EXPECT_EQ(step.technique, c.technique);
        EXPECT_EQ(Shown(EffectsOf(step)), Shown(Parse(c.effects))) << StepSentence(step);
        // A step must point to at least one proving cell or house, or its explanation would have
        // nothing to show.
        EXPECT_FALSE(step.provingCells.empty() && step.houses.empty()) << StepSentence(step);
        const CandidateGrid doesNot = c.doesNot();
        // Only this technique is asked about: a near copy may well hold another one, as the
        // sashimi picture does for FinnedXWing. The step left from the first call is reused, and
        // only the return value counts.
        EXPECT_FALSE(FindInstances(c.technique, doesNot, step, nullptr)) << StepSentence(step);
    }
}

TEST(Technique, BugPlusOnePlacesTheDigitOfTheOneCellWithThree)
{
    // A real puzzle whose path reaches a BUG+1.
    const std::string puzzle = "396.4......46.82..8.................61..7.....7.1...92....6.9....3..4.6....2..18.";
    Luach board;
    ASSERT_TRUE(ParseBoardText(puzzle, board));
    // Counting up to 2 is enough to tell one solution from several. The solution must be unique,
    // since BUG+1 argues from that very fact.
    const SolutionCount solution = CountSolutions(board, 2);
    ASSERT_EQ(solution.count, 1);
    std::vector<Step> path;
    ASSERT_EQ(RatePuzzle(board, path).outcome, Rating::Outcome::Rated);
    CandidateGrid grid;
    grid.Reset(board);
    Step step;
    // At the start the finder must refuse, as the open cells are far from having two candidates
    // each.
    EXPECT_FALSE(FindInstances(Technique::BugPlusOne, grid, step, nullptr));
    // Replays the path up to, but not including, its first BUG+1, so that the grid is in the state
    // the finder should recognise. The bound is tested before path[i] is read.
    size_t i = 0;
    while (i < path.size() && path[i].technique != Technique::BugPlusOne)
        ApplyStep(grid, path[i++]);
    // Without this, a path that never reaches a BUG+1 would let the checks run on the final grid.
    ASSERT_LT(i, path.size());
    ASSERT_TRUE(FindInstances(Technique::BugPlusOne, grid, step, nullptr));
    ASSERT_EQ(step.placements.size(), 1u);
    const int cell = step.placements.front().cell;
    // Checks the shape of the grid independently of the finder: each open cell has two candidates,
    // but for the one the step fills, which has three. Candidates gives a bit mask, so its set
    // bits are counted.
    int three = 0;
    for (int c = 0; c < 81; ++c) {
        if (grid.Digit(c) == 0) {
            const int n = __builtin_popcount(grid.Candidates(c));
            EXPECT_TRUE(n == 2 || (n == 3 && c == cell)) << CellName(c);
            three += n == 3;
        }
    }
    EXPECT_EQ(three, 1);
    EXPECT_EQ(step.placements.front().digit, solution.first.cells[cell]);
}

TEST(Technique, TheLadderTriesLevelsInOrderThenWeights)
{
    int count = 0;
    const Rung* rungs = LadderRungs(count);
    ASSERT_GT(count, 0);
    std::set<Technique> seen;
    for (int i = 0; i < count; ++i) {
        // insert reports false for a technique that is already in the set, so this catches one
        // with two rungs.
        EXPECT_TRUE(seen.insert(rungs[i].technique).second) << NameOf(rungs[i].technique);
        if (i > 0) {
            // Asks only that a rung is not harder than the next one, so neighbours of equal
            // difficulty may stand in either order.
            EXPECT_FALSE(HarderThan(rungs[i - 1].technique, rungs[i].technique)) << NameOf(rungs[i].technique);
        }
    }
    // Every technique but Search has a rung.
    EXPECT_EQ(seen.size(), static_cast<size_t>(Technique::kCount) - 1);
    // The size alone could be right with Search present and another technique absent, so both
    // checks are needed.
    EXPECT_EQ(seen.count(Technique::Search), 0u);
}
