// kavlet-cli print read back as a reader sees it (poppler's pdftotext and
// pdftoppm): every puzzle's cells on its page in order, the answer key the
// exact counter's solutions, labels under their grids, page numbers and
// counts, a page against a reference picture, and the failures that must
// leave no PDF behind.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "CliRun.h"
#include "ChildProcess.h"
#include "PdfPages.h"
#include "Puzzles.h"
#include "TestFiles.h"
#include "WorkDir.h"
#include "formats/PuzzleBook.h"
#include "formats/BoardLine.h"
#include "solver/SolutionCounter.h"

namespace {

// Callers index the result up to count - 1 and cut prefixes from it by iterator, so the set must
// yield at least count puzzles.
std::vector<std::string> SomePuzzles(size_t count)
{
    return SamplePuzzles(LoadPuzzles(PuzzleSetPath("qqwing_any_2000.txt")), count);
}

// Parsing and formatting again brings any accepted spelling of a puzzle to one form with '.' for
// an empty cell, which is the form DigitsInGrid's result is compared with. A puzzle that does not
// parse is reported, but the test runs on.
std::string Dotted(const std::string& puzzle)
{
    Luach board;
    EXPECT_TRUE(ParseBoardText(puzzle, board)) << puzzle;
    return FormatBoardLine(board);
}

// The expected answer is computed in this process by the exact counter and never taken from the
// PDF. Only the first solution is used and the count is not looked at, so the puzzle must have
// exactly one solution for the answer to be determined.
std::string CounterSolution(const std::string& puzzle)
{
    Luach board;
    ParseBoardText(puzzle, board);
    return FormatBoardLine(CountSolutions(board, 2).first);
}

// The word after "No." that names puzzle number, and where it stands.
const PdfWord* NumberWord(const std::vector<PdfWord>& words, int number)
{
    // The bound is written i + 1 < size() because size() - 1 would wrap round to a huge number on
    // a page with no words.
    for (size_t i = 0; i + 1 < words.size(); ++i) {
        const std::string& next = words[i + 1].text;
        // The whole word is compared, so number 1 is not found in "No. 12". For number 7 the
        // accepted words are "7", "7:" and "7,".
        if (words[i].text == "No." && (next == std::to_string(number) || next == std::to_string(number) + ":" ||
                                       next == std::to_string(number) + ","))
            return &words[i + 1];
    }
    // LabelUnder takes this null as a label that is not there, so callers can pass the result
    // straight on.
    return nullptr;
}

// Vertical positions grow down the page. With a grid at top 100 and size 200, the word must start
// below 300 and end above 324, so a label above the grid or one belonging to the next row of grids
// does not count.
bool LabelUnder(const PdfWord* word, const GridPlace& grid)
{
    if (word == nullptr)
        return false;
    // The middle of the number is tested, not its edges, so a number that sticks out a little past
    // the side of the grid still belongs to it.
    const double x = (word->xMin + word->xMax) / 2;
    return word->yMin > grid.top + grid.size && word->yMax < grid.top + grid.size + 24 && x > grid.left &&
           x < grid.left + grid.size;
}

size_t Count(const std::string& text, const std::string& part)
{
    size_t n = 0;
    // The search goes on one character after each hit, so overlapping matches count separately:
    // "aa" is found twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// All but perPage stays at its default. The places computed from these settings therefore match
// only a PDF printed without options that move the grids, and the tests that use them pass neither
// --paper nor --title.
BookSettings Settings(int perPage)
{
    BookSettings settings;
    settings.perPage = perPage;
    return settings;
}

}  // namespace

// Each case: how the puzzles fall on pages and where their answers go.
TEST(CliPrint, EveryPuzzleAndItsAnswerStandOnTheirPage)
{
    struct Case {
        int perPage;
        std::string answers;
        size_t puzzles;
        int pages;  // the page count a reader expects
    };
    // The sums are puzzle pages plus answer pages. Thirteen puzzles at six a page fill pages of 6,
    // 6 and 1, each followed by its answers, which makes 3 + 3. Twenty-one at four a page need six
    // pages, and their answers two more, because one page holds twenty.
    const std::vector<Case> cases = {
        {1, "none", 3, 3},         {2, "end", 5, 3 + 1},        {4, "end", 9, 3 + 1},
        {6, "after-each", 13, 3 + 3}, {4, "end", 21, 6 + 2},    {6, "none", 6, 1},
        {1, "after-each", 2, 4},
    };
    ScopedWorkDir dir;
    // Twenty-one is the largest count in the table; each smaller case takes a prefix of the same
    // sample.
    const std::vector<std::string> all = SomePuzzles(21);
    for (const Case& c : cases) {
        const std::string name = "per page " + std::to_string(c.perPage) + ", answers " + c.answers + ", " +
                                 std::to_string(c.puzzles) + " puzzles";
        const std::vector<std::string> puzzles(all.begin(), all.begin() + static_cast<long>(c.puzzles));
        WritePuzzles("in.txt", puzzles);
        // Without --force print refuses to write over a file, so the book of the case before must
        // go first. Removing it also means that a stale PDF cannot be read as this case's result.
        std::filesystem::remove("book.pdf");
        const CliResult result = RunCli({"print", "-q", "--per-page", std::to_string(c.perPage), "--answers",
                                         c.answers, "-o", "book.pdf", "in.txt"});
        ASSERT_EQ(result.status, 0) << name << ": " << result.err;
        EXPECT_EQ(result.err, "") << name;
        const std::vector<std::vector<PdfWord>> pages = PdfWords("book.pdf");
        ASSERT_EQ(pages.size(), static_cast<size_t>(c.pages)) << name;

        // The pages a reader expects, in order: puzzles perPage at a time,
        // each page's answers after it, or twenty answers a page at the end.
        struct Expected {
            // A false value marks a page of puzzles. In both kinds first is the zero-based index
            // into puzzles of the page's first grid, and count is the number of grids on it.
            bool answers;
            size_t first, count;
        };
        std::vector<Expected> expected;
        for (size_t first = 0; first < c.puzzles; first += static_cast<size_t>(c.perPage)) {
            // The last page takes what is left: nine puzzles at four a page give counts of 4, 4
            // and 1.
            const size_t count = std::min(static_cast<size_t>(c.perPage), c.puzzles - first);
            expected.push_back({false, first, count});
            if (c.answers == "after-each")
                expected.push_back({true, first, count});
        }
        // The test for "end" sits in the loop condition, so the other two modes add nothing here.
        // Twenty-one puzzles give the pages {0, 20} and {20, 1}.
        for (size_t first = 0; c.answers == "end" && first < c.puzzles; first += 20)
            expected.push_back({true, first, std::min<size_t>(20, c.puzzles - first)});
        // This checks the page count written in the table against the computed list, and it keeps
        // expected[p] in range in the loop below.
        ASSERT_EQ(expected.size(), pages.size()) << name;

        const BookSettings settings = Settings(c.perPage);
        for (size_t p = 0; p < pages.size(); ++p) {
            const std::string page = name + ", page " + std::to_string(p + 1);
            // Each one-character word from 1 to 9 is counted wherever it stands on the page. The
            // total is later compared with the digits that are accounted for, so a stray digit
            // outside the grids shows up as a surplus.
            size_t digitsShown = 0;
            for (const PdfWord& word : pages[p])
                digitsShown += word.text.size() == 1 && word.text[0] >= '1' && word.text[0] <= '9';
            size_t digitsInGrids = 0;
            for (size_t k = 0; k < expected[p].count; ++k) {
                // k is the grid's position on its page and i is the puzzle's index in the whole
                // book. The layout functions need k, while the contents and the label number
                // follow i.
                const size_t i = expected[p].first + k;
                const GridPlace grid = expected[p].answers ? AnswerPlace(settings, static_cast<int>(k))
                                                           : PuzzlePlace(settings, static_cast<int>(k));
                const std::string want = expected[p].answers ? CounterSolution(puzzles[i]) : Dotted(puzzles[i]);
                EXPECT_EQ(DigitsInGrid(pages[p], grid.left, grid.top, grid.size), want) << page << ", puzzle " << i + 1;
                EXPECT_TRUE(LabelUnder(NumberWord(pages[p], static_cast<int>(i) + 1), grid))
                    << page << ": the label of puzzle " << i + 1;
                // An answer grid always adds 81 here, a puzzle grid only its givens.
                digitsInGrids += static_cast<size_t>(std::count_if(want.begin(), want.end(), [](char ch) { return ch != '.'; }));
            }
            // The one-digit puzzle numbers of the labels are words too.
            size_t oneDigitNumbers = 0;
            // Puzzle numbers count from one, so indexes 0 to 8 give one-digit numbers. The sum
            // works out only if such a number is a word by itself in the label.
            for (size_t k = 0; k < expected[p].count; ++k)
                oneDigitNumbers += expected[p].first + k + 1 < 10;
            // The last two terms are the two numbers of "Page 3 of 4", each a one-digit word while
            // it is below ten. On the third page of the case with nine puzzles, the surplus over
            // the grid is three: label 9, page 3 and total 4.
            EXPECT_EQ(digitsShown, digitsInGrids + oneDigitNumbers + (p + 1 < 10) + (pages.size() < 10))
                << page << ": no digit outside the grids but the labels' and the page number's";
            // The phrase is looked for in the layout text because the word list holds "Page", its
            // numbers and "of" as separate entries.
            const std::string text = PdfLayoutText("book.pdf", static_cast<int>(p) + 1);
            EXPECT_NE(text.find("Page " + std::to_string(p + 1) + " of " + std::to_string(pages.size())),
                      std::string::npos)
                << page;
            EXPECT_EQ(Count(text, "Answers") == 1, expected[p].answers) << page;
        }
    }
}

// Labels say the level and score of the logical solver, and the seed
// wherever the input gives one (generate --with-seed), on standard input
// too.
TEST(CliPrint, LabelsNameNumberLevelScoreAndSeed)
{
    ScopedWorkDir dir;
    const std::vector<std::string> puzzles = SomePuzzles(3);
    // The comment and the blank line must not use up a number, so the puzzles are still 1, 2 and
    // 3. Only the second has a leading seed field; the fields after the third are a level and
    // score that the label must not mistake for a seed.
    WriteText("in.txt", "# a comment\n" + puzzles[0] + "\n\n41\t" + puzzles[1] + "\n" + puzzles[2] +
                            "\tHard\t4.2\tXY-Wing\n");
    const CliResult result = RunCli({"print", "-q", "-o", "book.pdf", "-"}, "in.txt");
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string text = PdfLayoutText("book.pdf", 1);
    const std::vector<std::string> levels = {"Easy", "Medium", "Hard", "Fiendish", "Diabolical"};
    for (int n = 1; n <= 3; ++n) {
        // The two bytes are the UTF-8 middle dot. With the dot in the search text, only a label
        // that goes on after its number is found.
        const std::string label = "No. " + std::to_string(n) + " \xC2\xB7 ";
        const size_t at = text.find(label);
        ASSERT_NE(at, std::string::npos) << label << "\n" << text;
        // The text is cut to 40 bytes so that the search for a seed stays near this label and does
        // not run on through the rest of the page.
        const std::string rest = text.substr(at + label.size(), 40);
        Luach board;
        ParseBoardText(puzzles[static_cast<size_t>(n - 1)], board);
        // The lambda is called on the spot, so one.txt is written while the arguments are
        // evaluated and is there before the program starts.
        const CliResult rated = RunCli({"rate", "-q", "-"}, [&] {
            WriteText("one.txt", puzzles[static_cast<size_t>(n - 1)] + "\n");
            return std::string("one.txt");
        }());
        const std::vector<std::string> fields = [&] {
            std::vector<std::string> parts;
            std::string line = Lines(rated.out).at(0), part;
            // The added tab closes the last field, which would otherwise stay in part and never be
            // pushed. Field 0 is the puzzle, 1 the level and 2 the score.
            for (char ch : line + "\t") {
                if (ch == '\t') {
                    parts.push_back(part);
                    part.clear();
                } else {
                    part += ch;
                }
            }
            return parts;
        }();
        // Searching backwards from position 0 can match only at the start, so level and score must
        // come directly after the dot.
        EXPECT_EQ(rest.rfind(fields.at(1) + " " + fields.at(2), 0), 0u) << "puzzle " << n << ": " << rest;
        // The comparison works both ways: the second label must show seed 41 and the other two
        // must not.
        EXPECT_EQ(rest.find("seed 41") != std::string::npos, n == 2) << "puzzle " << n << ": " << rest;
    }
}

// --level and --er make the puzzles generate makes with the same options
// and seeds, each labelled with its seed (and its ER when made by ER).
TEST(CliPrint, LevelOrErPrintsTheGeneratedPuzzlesWithTheirSeeds)
{
    struct Case {
        std::vector<std::string> made;  // the options that make the puzzles
        std::string label;              // in every label, after "No. N · "
    };
    const std::vector<Case> cases = {
        {{"--level", "medium", "--symmetry", "mirror"}, "Medium "},
        {{"--er", "7.0-7.5"}, " \xC2\xB7 ER 7."},
    };
    ScopedWorkDir dir;
    for (const Case& c : cases) {
        std::vector<std::string> generate = {"generate", "-q", "--seed", "7", "--count", "3"};
        generate.insert(generate.end(), c.made.begin(), c.made.end());
        const CliResult made = RunCli(generate);
        ASSERT_EQ(made.status, 0) << made.err;
        const std::vector<std::string> puzzles = Lines(made.out);
        ASSERT_EQ(puzzles.size(), 3u);
        std::filesystem::remove("book.pdf");
        // The seed, the count and the options in c.made are the same as in the generate run, and
        // no input file is named. Equal grids then show that both commands derive their puzzles
        // alike.
        std::vector<std::string> print = {"print", "-q", "--seed", "7", "--count", "3", "--per-page", "6",
                                          "--answers", "none", "-o", "book.pdf"};
        print.insert(print.end(), c.made.begin(), c.made.end());
        const CliResult result = RunCli(print);
        ASSERT_EQ(result.status, 0) << result.err;
        const std::vector<std::vector<PdfWord>> pages = PdfWords("book.pdf");
        ASSERT_EQ(pages.size(), 1u);
        const std::string text = PdfLayoutText("book.pdf", 1);
        for (size_t i = 0; i < 3; ++i) {
            const GridPlace grid = PuzzlePlace(Settings(6), static_cast<int>(i));
            EXPECT_EQ(DigitsInGrid(pages[0], grid.left, grid.top, grid.size), puzzles[i]) << c.made[0];
            const size_t at = text.find("No. " + std::to_string(i + 1) + " \xC2\xB7 ");
            ASSERT_NE(at, std::string::npos) << text;
            // The label is cut off where its own seed begins, with seeds 7, 8 and 9 for the three
            // puzzles. If that seed is missing, find returns npos and the piece runs to the end of
            // the page; the length check below catches this.
            const std::string label = text.substr(at, text.find("seed " + std::to_string(7 + i), at) - at);
            EXPECT_NE(label.find(c.label), std::string::npos) << label;
            EXPECT_LT(label.size(), 60u) << "the seed " << 7 + i << " ends the label: " << label;
        }
    }
}

// A title (Latin-1 beyond ASCII too) heads each page of puzzles, and the
// paper is the one asked for; the fonts are embedded.
TEST(CliPrint, TitlePaperAndEmbeddedFonts)
{
    ScopedWorkDir dir;
    WritePuzzles("in.txt", SomePuzzles(5));
    for (const std::string& paper : {std::string("a4"), std::string("letter")}) {
        std::filesystem::remove("book.pdf");
        const CliResult result = RunCli({"print", "-q", "--paper", paper, "--title", "Club night: Sudoku \xC3\xA0 la carte",
                                         "--per-page", "2", "-o", "book.pdf", "in.txt"});
        ASSERT_EQ(result.status, 0) << result.err;
        // Five puzzles at two a page fill pages 1 to 3. No --answers is given, so page 4 also
        // checks that the default puts the answers at the end.
        for (int page = 1; page <= 3; ++page)
            EXPECT_NE(PdfLayoutText("book.pdf", page).find("Club night: Sudoku \xC3\xA0 la carte"), std::string::npos)
                << paper << " page " << page;
        EXPECT_EQ(PdfLayoutText("book.pdf", 4).find("Club night"), std::string::npos) << "the answers' page";
        ChildStreams streams;
        streams.stdoutPath = "info.txt";
        RunChild({"/usr/bin/pdfinfo", "book.pdf"}, streams);
        EXPECT_NE(ReadFile("info.txt").find(paper == "a4" ? "595.28 x 841.89 pts (A4)" : "612 x 792 pts (letter)"),
                  std::string::npos)
            << ReadFile("info.txt");
        streams.stdoutPath = "fonts.txt";
        RunChild({"/usr/bin/pdffonts", "book.pdf"}, streams);
        const std::vector<std::string> fonts = Lines(ReadFile("fonts.txt"));
        // pdffonts prints two heading lines before its list, so four lines mean exactly two fonts.
        ASSERT_EQ(fonts.size(), 4u) << ReadFile("fonts.txt");
        for (size_t i = 2; i < 4; ++i) {
            // The name must begin with the font's own name. A subset font has a tag in front, as
            // in ABCDEF+DejaVuSans, and would fail here.
            EXPECT_EQ(fonts[i].rfind("DejaVuSans", 0), 0u) << fonts[i];
            // The match includes pdffonts' column padding, which ties "yes" to the column after
            // the encoding, the one for embedding.
            EXPECT_NE(fonts[i].find("TrueType          WinAnsi          yes"), std::string::npos) << fonts[i];
        }
    }
}

// Page 1 of a fixed booklet against its reference picture: grey levels
// within a small tolerance, so that a moved line, a lost digit or a wrong
// font shows while antialiasing noise does not. KAVLET_WRITE_REFERENCE=1
// writes the picture afresh (to be looked at before it is kept).
TEST(CliPrint, PageMatchesItsReferencePicture)
{
    ScopedWorkDir dir;
    WritePuzzles("in.txt", SomePuzzles(6));
    const CliResult result = RunCli({"print", "-q", "--title", "Reference", "-o", "book.pdf", "in.txt"});
    ASSERT_EQ(result.status, 0) << result.err;
    for (const int page : {1, 3}) {
        const GreyPicture got = PdfPagePicture("book.pdf", page, 40);
        const std::string reference = TestDataPath("print/book-page" + std::to_string(page) + ".pgm");
        // When the variable is set, the picture is written first and then read back, so the checks
        // below compare it with itself. Such a run proves nothing about the page.
        if (std::getenv("KAVLET_WRITE_REFERENCE") != nullptr)
            WritePgm(reference, got);
        const GreyPicture want = ReadPgm(reference);
        // A reference without pixels stops the test here, before the mean below would divide by
        // zero.
        ASSERT_GT(want.width, 0) << reference;
        // Equal sizes make one index valid for both pictures in the loop over the pixels.
        ASSERT_EQ(got.width, want.width);
        ASSERT_EQ(got.height, want.height);
        long total = 0;
        size_t far = 0;
        for (size_t i = 0; i < want.pixels.size(); ++i) {
            const int difference = std::abs(int(got.pixels[i]) - int(want.pixels[i]));
            total += difference;
            far += difference > 96;
        }
        // The mean reacts to small changes spread over the page, the count of far pixels to a
        // strong change in one spot that the mean would hide. In a picture of 150,000 pixels, at
        // most 149 may differ by more than 96 levels.
        EXPECT_LT(static_cast<double>(total) / static_cast<double>(want.pixels.size()), 1.0) << "page " << page;
        EXPECT_LT(far, want.pixels.size() / 1000) << "page " << page << ": pixels far from the reference";
    }
}

// Whatever goes wrong, a clear message, a non-zero exit and no file under
// the output's name (nor a temporary one beside it).
TEST(CliPrint, FailuresLeaveNoFile)
{
    ScopedWorkDir dir;
    const std::vector<std::string> puzzles = SomePuzzles(4);
    WritePuzzles("good.txt", puzzles);
    WriteText("bad.txt", puzzles[0] + "\n" + puzzles[1].substr(1) + "\n" + puzzles[2] + "\nnot a puzzle\n");
    WriteText("empty.txt", "# nothing but a comment\n");
    // The output gets a folder of its own, so that any leftover, whatever its name, can be seen by
    // listing the folder.
    std::filesystem::create_directory("out");
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;  // a part of standard error
        std::string output;   // the file that must not appear
    };
    // Status 2 stands for a wrong command line and 1 for trouble with the input or the output.
    // --seed and --level are refused beside an input file, --level needs a seed, --level and --er
    // exclude each other, and an --er range must not run downwards.
    const std::vector<Case> cases = {
        {{"print", "--per-page", "5", "-o", "out/a.pdf", "good.txt"}, 2, "--per-page", "out/a.pdf"},
        {{"print", "--paper", "a5", "-o", "out/a.pdf", "good.txt"}, 2, "--paper", "out/a.pdf"},
        {{"print", "--answers", "first", "-o", "out/a.pdf", "good.txt"}, 2, "--answers", "out/a.pdf"},
        {{"print", "good.txt"}, 2, "--output", "good.txt.pdf"},
        {{"print", "-o", "out/a.pdf", "--seed", "4", "good.txt"}, 2, "--seed", "out/a.pdf"},
        {{"print", "-o", "out/a.pdf", "--level", "easy", "good.txt"}, 2, "--level", "out/a.pdf"},
        {{"print", "-o", "out/a.pdf", "--level", "easy"}, 2, "--seed", "out/a.pdf"},
        {{"print", "-o", "out/a.pdf", "--level", "easy", "--er", "7.0", "--seed", "1"}, 2, "--er", "out/a.pdf"},
        {{"print", "-o", "out/a.pdf", "--er", "7.5-7.0", "--seed", "1"}, 2, "--er", "out/a.pdf"},
        {{"print", "-o", "out/a.pdf", "--er", "many", "--seed", "1"}, 2, "--er", "out/a.pdf"},
        {{"print", "-o", "out/a.pdf", "bad.txt"}, 1,
         "kavlet-cli: bad.txt:2: not a puzzle\nkavlet-cli: bad.txt:4: not a puzzle\nkavlet-cli: no PDF written\n",
         "out/a.pdf"},
        {{"print", "-o", "out/a.pdf", "good.txt", "missing.txt"}, 1,
         "kavlet-cli: missing.txt: No such file or directory\n", "out/a.pdf"},
        {{"print", "-o", "out/a.pdf", "empty.txt"}, 1, "no puzzles to print", "out/a.pdf"},
        {{"print", "-o", "nowhere/a.pdf", "good.txt"}, 1, "kavlet-cli: nowhere/a.pdf: No such file or directory\n",
         "nowhere/a.pdf"},
        {{"print", "-o", "good.txt/a.pdf", "good.txt"}, 1, "kavlet-cli: good.txt/a.pdf: Not a directory\n",
         "good.txt/a.pdf"},
    };
    for (const Case& c : cases) {
        std::string name;
        for (const std::string& arg : c.args)
            name += arg + " ";
        const CliResult result = RunCli(c.args);
        EXPECT_EQ(result.status, c.status) << name << result.err;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << name << result.err;
        // For good.txt/a.pdf the system reports that good.txt is not a directory. exists() treats
        // that as not found and returns false without throwing.
        EXPECT_FALSE(std::filesystem::exists(c.output)) << name;
        EXPECT_EQ(FolderNames("out"), std::vector<std::string>()) << name;
    }
}

// An existing output is kept unless --force; with it, a regular file is
// replaced whole and anything else refused.
TEST(CliPrint, OutputIsWrittenOverOnlyWithForce)
{
    ScopedWorkDir dir;
    WritePuzzles("good.txt", SomePuzzles(2));
    WriteText("old.pdf", "old bytes");
    const CliResult kept = RunCli({"print", "-o", "old.pdf", "good.txt"});
    EXPECT_EQ(kept.status, 1);
    EXPECT_EQ(kept.err, "kavlet-cli: old.pdf: already exists (--force writes over it)\n");
    EXPECT_EQ(ReadFile("old.pdf"), "old bytes");

    // A new file gets 0644 under the common umask of 022, so a replacement that failed to carry
    // over the old mode would be noticed.
    std::filesystem::permissions("old.pdf", std::filesystem::perms(0640));
    const CliResult forced = RunCli({"print", "-q", "--force", "-o", "old.pdf", "good.txt"});
    EXPECT_EQ(forced.status, 0) << forced.err;
    EXPECT_EQ(ReadFile("old.pdf").rfind("%PDF-1.4\n", 0), 0u);
    EXPECT_EQ(std::filesystem::status("old.pdf").permissions(), std::filesystem::perms(0640)) << "its mode kept";
    // One page holds both puzzles and the second holds their answers, so the new file is a
    // complete book.
    EXPECT_EQ(PdfWords("old.pdf").size(), 2u);

    std::filesystem::create_directory("folder");
    const CliResult folder = RunCli({"print", "--force", "-o", "folder", "good.txt"});
    EXPECT_EQ(folder.status, 1);
    EXPECT_EQ(folder.err, "kavlet-cli: folder: Is a directory\n");
    // The link leads to a character device whose writes fail. The expected message is about the
    // kind of file, so the refusal has to come before any write is tried.
    std::filesystem::create_symlink("/dev/full", "device.pdf");
    const CliResult device = RunCli({"print", "--force", "-o", "device.pdf", "good.txt"});
    EXPECT_EQ(device.status, 1);
    EXPECT_EQ(device.err, "kavlet-cli: device.pdf: not a regular file\n");
    // The exact list shows that none of the runs so far left a temporary file behind, and that the
    // folder and the link are still there.
    EXPECT_EQ(FolderNames("."), (std::vector<std::string>{"device.pdf", "folder", "good.txt", "old.pdf"}));

    // "-" is standard output.
    const CliResult out = RunCli({"print", "-q", "-o", "-", "good.txt"});
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.out.rfind("%PDF-1.4\n", 0), 0u);
}

// A file system that fills up (a tmpfs of 64 KiB, where this process may
// mount one), a file-size limit, standard output on a full device: the
// message names the output and its error, and no file stays behind.
TEST(CliPrint, FullDiskOrSizeLimitLeavesNoFile)
{
    ScopedWorkDir dir;
    WritePuzzles("good.txt", SomePuzzles(4));
    std::filesystem::create_directory("small");
    // Mounting usually needs privileges, so a refusal is no failure and the test goes on with the
    // size limit. The book must come out larger than 64 KiB for either part to reach its error.
    if (mount("tmpfs", "small", "tmpfs", 0, "size=64k") == 0) {
        WriteText("small/old.pdf", "old bytes");
        for (const bool force : {false, true}) {
            const std::string target = force ? "small/old.pdf" : "small/new.pdf";
            std::vector<std::string> args = {"print", "-q", "-o", target, "good.txt"};
            if (force)
                args.push_back("--force");
            const CliResult result = RunCli(args);
            EXPECT_EQ(result.status, 1) << target;
            EXPECT_EQ(result.err, "kavlet-cli: " + target + ": No space left on device\n");
            EXPECT_EQ(FolderNames("small"), std::vector<std::string>{"old.pdf"}) << target;
            // With --force the old contents must survive a failed write, so the old file may not
            // be truncated or removed before the new one is complete.
            EXPECT_EQ(ReadFile("small/old.pdf"), "old bytes");
        }
        // A mount does not end with the process that made it, so it has to be undone here.
        EXPECT_EQ(umount("small"), 0);
    } else {
        std::printf("no tmpfs could be mounted here; the full disk is tried through a file-size limit only\n");
    }

    rlimit before;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit limited = before;
    // Only the soft limit is lowered. The hard limit stays as it was, which lets this process
    // raise the soft one again without privileges.
    limited.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const CliResult result = RunCli({"print", "-q", "-o", "limited.pdf", "good.txt"});
    // The child inherits the limit when it starts, so it can be lifted as soon as the child is
    // done. Left in place, it would also bind whatever this process writes later.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &before), 0);
    // Going over the limit raises SIGXFSZ, which kills a process by default. The program must
    // survive the signal to see the write fail with "File too large" and report it.
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "kavlet-cli: limited.pdf: File too large\n");
    EXPECT_FALSE(std::filesystem::exists("limited.pdf"));
    EXPECT_EQ(FolderNames("."), (std::vector<std::string>{"good.txt", "small"}));

    // Every write to /dev/full fails for lack of space. Output may sit in a buffer until it is
    // flushed, so the program must check the flush as well to return status 1.
    const CliResult full = RunCli({"print", "-q", "-o", "-", "good.txt"}, std::string(), "/dev/full");
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err, "kavlet-cli: standard output: No space left on device\n");
}
