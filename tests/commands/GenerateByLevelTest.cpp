// "Generate by level" on the in-memory dialog: the seed box read as Generate
// reads it, the generator's puzzle written into the cells, and its rating and
// seed in the message box.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>

#include "BoardTexts.h"
#include "commands/GenerateByLevel.h"
#include "controls/TextControls.h"
#include "formats/BoardLine.h"

namespace {

GradedPuzzle Expected(int seed, Level level, Symmetry symmetry)
{
    GradedRequest request;
    request.seed = seed;
    request.target.level = level;
    request.symmetry = symmetry;
    return GenerateGraded(request);
}

// The cell texts as a board line, with "?" for a text other than one digit 0-9.
std::string CellsLine(const TextDialog& dialog)
{
    std::string line;
    for (const TextControl& cell : dialog.cells) {
        const std::string& text = cell.Text();
        line += text.size() == 1 && text[0] >= '0' && text[0] <= '9' ? (text[0] == '0' ? '.' : text[0]) : '?';
    }
    return line;
}

int Givens(const Luach& puzzle)
{
    int givens = 0;
    for (int v : puzzle.cells)
        givens += v != 0;
    return givens;
}

}  // namespace

TEST(GenerateByLevel, TheMessageNamesLevelScoreTechniqueAndSeed)
{
    Rating rating;
    rating.outcome = Rating::Outcome::Rated;
    rating.level = Level::Hard;
    rating.scoreTenths = 44;
    rating.hardest = Technique::XYZWing;
    EXPECT_EQ(GeneratedMessage(rating, 42), "Generated: Hard, 4.4 (XYZ-Wing), seed 42.");
    rating.level = Level::Easy;
    rating.scoreTenths = 12;
    rating.hardest = Technique::HiddenSingleBox;
    EXPECT_EQ(GeneratedMessage(rating, -3), "Generated: Easy, 1.2 (Hidden single), seed -3.");
}

TEST(GenerateByLevel, ATypedSeedWritesTheGeneratorsPuzzleWhateverTheBoardHeld)
{
    const Level levels[] = {Level::Easy, Level::Medium, Level::Hard, Level::Fiendish, Level::Diabolical};
    for (const Level level : levels) {
        for (const Symmetry symmetry : {Symmetry::Rotate180, Symmetry::None, Symmetry::Rotate90}) {
            SCOPED_TRACE(std::string(LevelName(level)) + " " + SymmetryName(symmetry));
            const GradedPuzzle expected = Expected(42, level, symmetry);
            ASSERT_TRUE(expected.found);
            TextDialog dialog;
            // A board with a collision mark and a message, which must all go.
            EnterBoard(dialog, std::string(81, '5'));
            dialog.cells[3].SetText("-3");
            dialog.message.SetText("Err.No.1: Un-defined Board Numbers-Collision.");
            dialog.seed.SetText("42");
            const GradedPuzzle made = OnGenerateByLevel(dialog, level, symmetry);
            EXPECT_EQ(FormatBoardLine(made.puzzle), FormatBoardLine(expected.puzzle));
            EXPECT_EQ(CellsLine(dialog), FormatBoardLine(expected.puzzle));
            EXPECT_EQ(dialog.message.Text(), GeneratedMessage(expected.rating, 42));
            EXPECT_EQ(dialog.filledCells.Text(), std::to_string(Givens(expected.puzzle)));
            EXPECT_EQ(dialog.seed.Text(), "42");
        }
    }
}

TEST(GenerateByLevel, ABlankSeedBoxTakesTheClockAndSaysWhichSeed)
{
    for (const char* seedText : {" ", " 42", "none"}) {
        SCOPED_TRACE(std::string("seed box \"") + seedText + "\"");
        TextDialog dialog;
        dialog.seed.SetText(seedText);
        OnGenerateByLevel(dialog, Level::Medium, Symmetry::Rotate180);
        std::smatch match;
        const std::string message = dialog.message.Text();
        ASSERT_TRUE(std::regex_match(message, match, std::regex(R"(Generated: \w+, \d+\.\d \(.+\), seed (-?\d+)\.)")))
            << message;
        const int seed = std::atoi(match[1].str().c_str());
        EXPECT_GT(seed, 1700000000);  // a clock reading in seconds, not the 42 after the blank
        EXPECT_EQ(CellsLine(dialog), FormatBoardLine(Expected(seed, Level::Medium, Symmetry::Rotate180).puzzle));
    }
}
