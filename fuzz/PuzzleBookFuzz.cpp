// The print layout on arbitrary input: the first line's bytes choose the
// paper, the grids a page and the answer key, the second is the title, then
// lines alternate between a board (one character a cell, '1'..'9' a given,
// anything else empty; a board with one solution is printed with its
// answer) and its label. The booklet is a well-formed PDF: the header, one
// object at each offset the cross-reference table gives, numbered in order,
// each stream as long as its /Length says, startxref at the table, the
// trailer's /Size, and as many pages as the plan has.
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "formats/PuzzleBook.h"
#include "solver/SolutionCounter.h"

namespace {

constexpr size_t kMostPuzzles = 40;
constexpr int kPerPage[] = {1, 2, 4, 6};

// A font of fixed metrics: the layout reads only these; its bytes are
// embedded as they are.
TrueTypeFont MakeFont(bool bold)
{
    TrueTypeFont font;
    font.bytes = bold ? "bold font bytes" : "regular font bytes";
    font.postScriptName = bold ? "Test-Bold" : "Test";
    font.bbox[0] = -100;
    font.bbox[1] = -250;
    font.bbox[2] = 1100;
    font.bbox[3] = 950;
    font.ascent = 900;
    font.descent = -230;
    font.capHeight = 700;
    font.bold = bold;
    for (int c = 32; c < 256; ++c)
        font.widths[static_cast<size_t>(c)] = 300 + (c * 7) % 700;
    return font;
}

// The number written at pos (digits only); -1 when there is none.
long NumberAt(const std::string& text, size_t pos)
{
    long n = -1;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && n < 100000000) {
        n = (n < 0 ? 0 : n * 10) + (text[pos] - '0');
        ++pos;
    }
    return n;
}

// Empty when pdf is well formed as the header comment says; else what is not.
std::string PdfFault(const std::string& pdf, int pages)
{
    if (pdf.compare(0, 9, "%PDF-1.4\n") != 0)
        return "no header";
    const std::string tail = "\n%%EOF\n";
    if (pdf.size() < tail.size() || pdf.compare(pdf.size() - tail.size(), tail.size(), tail) != 0)
        return "no %%EOF at the end";
    const size_t start = pdf.rfind("startxref\n");
    if (start == std::string::npos)
        return "no startxref";
    const long table = NumberAt(pdf, start + 10);
    if (table < 0 || static_cast<size_t>(table) >= pdf.size() || pdf.compare(static_cast<size_t>(table), 7, "xref\n0 ") != 0)
        return "startxref not at the table";
    size_t pos = static_cast<size_t>(table) + 7;
    const long entries = NumberAt(pdf, pos);
    if (entries < 1)
        return "no entry count";
    pos = pdf.find('\n', pos) + 1;
    if (pdf.compare(pos, 20, "0000000000 65535 f \n") != 0)
        return "the free entry";
    pos += 20;
    size_t previousEnd = 0;
    for (long object = 1; object < entries; ++object, pos += 20) {
        if (pos + 20 > pdf.size() || pdf.compare(pos + 10, 10, " 00000 n \n") != 0)
            return "entry " + std::to_string(object) + " malformed";
        const long offset = NumberAt(pdf, pos);
        const std::string head = std::to_string(object) + " 0 obj\n";
        if (offset < 0 || static_cast<size_t>(offset) + head.size() > static_cast<size_t>(table) ||
            pdf.compare(static_cast<size_t>(offset), head.size(), head) != 0)
            return "object " + std::to_string(object) + " not at its offset";
        if (static_cast<size_t>(offset) < previousEnd)
            return "object " + std::to_string(object) + " inside the one before";
        const size_t end = pdf.find("\nendobj\n", static_cast<size_t>(offset));
        if (end == std::string::npos || end >= static_cast<size_t>(table))
            return "object " + std::to_string(object) + " not ended";
        const std::string dictionary = "<< /Length ";
        const size_t body = static_cast<size_t>(offset) + head.size();
        if (pdf.compare(body, dictionary.size(), dictionary) == 0) {
            const size_t data = pdf.find(">>\nstream\n", body);
            if (data == std::string::npos)
                return "object " + std::to_string(object) + ": a /Length without a stream";
            const long length = NumberAt(pdf, body + dictionary.size());
            const size_t after = data + 10 + static_cast<size_t>(length);
            if (length < 0 || pdf.compare(after, 18, "\nendstream\nendobj\n") != 0)
                return "object " + std::to_string(object) + ": the stream is not /Length long";
            previousEnd = after + 18;
        } else {
            previousEnd = end + 8;
        }
    }
    if (previousEnd != static_cast<size_t>(table))
        return "bytes between the last object and the table";
    if (pdf.compare(pos, 17, "trailer\n<< /Size ") != 0 || NumberAt(pdf, pos + 17) != entries)
        return "the trailer's /Size";
    const std::string count = "/Type /Pages /Kids [";
    const size_t kids = pdf.find(count);
    if (kids == std::string::npos)
        return "no page tree";
    const size_t counted = pdf.find("] /Count ", kids);
    if (counted == std::string::npos || NumberAt(pdf, counted + 9) != pages)
        return "the page tree does not count " + std::to_string(pages) + " pages";
    return "";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const TrueTypeFont regular = MakeFont(false), bold = MakeFont(true);
    const std::vector<std::string> lines = InputLines(data, size, 2 + 2 * kMostPuzzles);
    BookSettings settings;
    const std::string head = lines.empty() ? "" : lines[0];
    const auto byte = [&head](size_t i) { return i < head.size() ? static_cast<unsigned char>(head[i]) : 0; };
    settings.paper = byte(0) % 2 ? Paper::Letter : Paper::A4;
    settings.perPage = kPerPage[byte(1) % 4];
    settings.answers = byte(2) % 3 == 0 ? AnswerKey::End : byte(2) % 3 == 1 ? AnswerKey::None : AnswerKey::AfterEach;
    settings.title = lines.size() > 1 ? lines[1] : "";

    std::vector<BookPuzzle> puzzles;
    for (size_t i = 2; i < lines.size(); i += 2) {
        BookPuzzle puzzle;
        const std::string& text = lines[i];
        for (size_t c = 0; c < 81 && c < text.size(); ++c)
            puzzle.givens.cells[c] = text[c] >= '1' && text[c] <= '9' ? text[c] - '0' : 0;
        const SolutionCount count = CountSolutions(puzzle.givens, 2);
        puzzle.solved = count.count == 1;
        if (puzzle.solved)
            puzzle.solution = count.first;
        puzzle.label = i + 1 < lines.size() ? lines[i + 1] : "";
        puzzle.answerLabel = puzzle.label + " answer";
        puzzles.push_back(puzzle);
    }

    const std::vector<BookPage> plan = PlanBook(static_cast<int>(puzzles.size()), settings);
    int shown = 0, answered = 0;
    for (const BookPage& page : plan) {
        FUZZ_CHECK(page.count >= 1 && page.first >= 0 &&
                       page.first + page.count <= static_cast<int>(puzzles.size()),
                   "a page outside the puzzles");
        (page.answers ? answered : shown) += page.count;
    }
    FUZZ_CHECK(shown == static_cast<int>(puzzles.size()), "not every puzzle on a page");
    FUZZ_CHECK(answered == (settings.answers == AnswerKey::None ? 0 : static_cast<int>(puzzles.size())),
               "answers shown for " + std::to_string(answered) + " puzzles");
    const std::string pdf = MakePuzzleBook(puzzles, settings, BookFonts{&regular, &bold});
    const std::string fault = PdfFault(pdf, static_cast<int>(plan.size()));
    FUZZ_CHECK(fault.empty(), "the PDF: " + fault);
    return 0;
}
