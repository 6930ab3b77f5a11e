// A booklet of puzzles as a PDF: 1, 2, 4 or 6 grids a page on A4 or US
// Letter, a label under each grid, the title at the top of each page of
// puzzles, "Page N of M" at the foot, and an answer key of small solution
// grids (givens bold) at the end or after each page of puzzles. The fonts
// are embedded whole. Pure: the same puzzles and settings give the same
// bytes.
#pragma once

#include <string>
#include <vector>

#include "formats/TrueTypeFont.h"
#include "model/Luach.h"

enum class Paper { A4, Letter };
enum class AnswerKey { End, None, AfterEach };

struct BookSettings {
    Paper paper = Paper::A4;
    int perPage = 4;              // 1, 2, 4 or 6
    std::string title;            // UTF-8; characters beyond Latin-1 print as '?'
    AnswerKey answers = AnswerKey::End;
};

struct BookPuzzle {
    Luach givens;                 // 0 for an empty cell
    bool solved = false;          // solution holds a solution of givens
    Luach solution;
    std::string label;            // under the grid, UTF-8
    std::string answerLabel;      // under its answer, UTF-8
};

struct BookFonts {
    const TrueTypeFont* regular = nullptr;
    const TrueTypeFont* bold = nullptr;
};

// The page size in points.
struct PageSize {
    double width = 0;
    double height = 0;
};
PageSize SizeOf(Paper paper);

// Where a grid stands on its page, in points from the page's top left.
struct GridPlace {
    double left = 0;
    double top = 0;
    double size = 0;   // the grid's side; a cell is size / 9
};

// The place of the slot-th grid of a page of puzzles, and of an answer
// grid on a page of answers, in reading order from 0.
GridPlace PuzzlePlace(const BookSettings& settings, int slot);
GridPlace AnswerPlace(const BookSettings& settings, int slot);
int AnswersPerPage();

// The pages in order: which puzzles each shows, as puzzles or as answers.
struct BookPage {
    bool answers = false;
    int first = 0;
    int count = 0;
};
std::vector<BookPage> PlanBook(int puzzles, const BookSettings& settings);

// The PDF. perPage must be one of the four.
std::string MakePuzzleBook(const std::vector<BookPuzzle>& puzzles, const BookSettings& settings,
                           const BookFonts& fonts);

// A UTF-8 text in Latin-1 bytes, '?' for each character beyond it or byte
// that is not well-formed UTF-8, control characters dropped.
std::string Latin1(const std::string& utf8);
