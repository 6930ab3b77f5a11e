/*
 * Lays puzzles out on pages and writes them as a PDF. PlanBook first turns the puzzle count into a
 * list of page ranges; MakePuzzleBook then walks that list, giving each page a fresh PageText that
 * collects drawing operators, and puts the text in the PdfDocument as the page's content. Places
 * are computed from the top left and flipped to PDF's upward y inside PageText. Text from the
 * caller passes through Latin1 before it is measured or drawn, because font widths and the PDF
 * encoding are both indexed by single bytes.
 */
#include "formats/PuzzleBook.h"

#include <algorithm>
#include <cassert>

#include "formats/PdfDocument.h"

namespace {

constexpr double kMargin = 40;
constexpr double kHeader = 34;      // the title's band, kept on every page so that grids stand alike
constexpr double kFooter = 22;      // the page number's band
constexpr double kLabelSpace = 22;  // under a grid, for its label
constexpr double kGap = 18;         // between slots
constexpr double kLargestGrid = 430;
constexpr int kAnswerColumns = 4;
constexpr int kAnswerRows = 5;

struct Slots {
    int columns = 1;
    int rows = 1;
};

// Any count other than 1, 2 or 4 gets the six-slot layout; MakePuzzleBook asserts that perPage is
// one of the four.
Slots PuzzleSlots(int perPage)
{
    switch (perPage) {
    case 1:
        return {1, 1};
    case 2:
        return {1, 2};
    case 4:
        return {2, 2};
    default:
        return {2, 3};
    }
}

GridPlace PlaceInSlots(Paper paper, Slots slots, int slot, double largest)
{
    const PageSize page = SizeOf(paper);
    const double areaTop = kMargin + kHeader;
    const double areaWidth = page.width - 2 * kMargin;
    const double areaHeight = page.height - 2 * kMargin - kHeader - kFooter;
    const double slotWidth = areaWidth / slots.columns;
    const double slotHeight = areaHeight / slots.rows;
    GridPlace place;
    // The tightest of width, height and the cap sets the side, so the grid stays square. Four
    // puzzles on A4 have slots of 257.64 by 352.945 points, and the width gives 239.64; a single
    // puzzle has room for 497.28 and is held to 430.
    place.size = std::min({slotWidth - kGap, slotHeight - kLabelSpace - kGap, largest});
    const int column = slot % slots.columns;
    const int row = slot / slots.columns;
    place.left = kMargin + column * slotWidth + (slotWidth - place.size) / 2;
    place.top = areaTop + row * slotHeight + (slotHeight - place.size - kLabelSpace) / 2;
    return place;
}

// The drawing of one page, in PDF's coordinates (y up from the foot).
class PageText {
public:
    PageText(double height, const BookFonts& fonts) : height_(height), fonts_(fonts) {}

    void Grid(const GridPlace& at, double thin, double thick)
    {
        const double cell = at.size / 9;
        const double bottom = height_ - at.top - at.size;
        // Thin lines go first and the block borders, i = 0, 3, 6 and 9, over them. Each pass ends
        // in its own stroke, since a path is painted with the one line width in force at S.
        for (int pass = 0; pass < 2; ++pass) {
            out_ += Num(pass == 0 ? thin : thick) + " w\n";
            for (int i = 0; i <= 9; ++i) {
                if ((i % 3 == 0) != (pass == 1))
                    continue;
                const double x = at.left + i * cell;
                const double y = bottom + i * cell;
                out_ += Num(x) + " " + Num(bottom) + " m " + Num(x) + " " + Num(bottom + at.size) + " l\n";
                out_ += Num(at.left) + " " + Num(y) + " m " + Num(at.left + at.size) + " " + Num(y) + " l\n";
            }
            out_ += "S\n";
        }
    }

    // The digits of board in the cells of the grid at: those of givens bold,
    // the others regular.
    void Digits(const GridPlace& at, const Luach& board, const Luach& givens)
    {
        const double cell = at.size / 9;
        const double size = cell * 0.62;
        out_ += "BT\n";
        // One pass a font, so each is selected once for the whole grid. Where board and givens are
        // the same, as on puzzle pages, every digit falls in the bold pass.
        for (int font = 0; font < 2; ++font) {
            const TrueTypeFont& face = font == 0 ? *fonts_.bold : *fonts_.regular;
            out_ += std::string(font == 0 ? "/F2 " : "/F1 ") + Num(size) + " Tf\n";
            const double rise = face.capHeight * size / face.unitsPerEm;
            for (int i = 0; i < 81; ++i) {
                const int digit = board.cells[i];
                if (digit < 1 || digit > 9 || (givens.cells[i] == digit) != (font == 0))
                    continue;
                const std::string text(1, static_cast<char>('0' + digit));
                const double x = at.left + (i % 9) * cell + (cell - face.TextWidth(text, size)) / 2;
                // Half the cap height under the cell's middle centres the digit: in a 30-point
                // cell the size is 18.6, and with capitals 0.7 em high the baseline lies 6.51
                // points below the middle.
                const double y = height_ - at.top - (i / 9) * cell - cell / 2 - rise / 2;
                // Tm sets the matrix outright, so each digit's place is independent of the one
                // before.
                out_ += "1 0 0 1 " + Num(x) + " " + Num(y) + " Tm " + LiteralString(text) + " Tj\n";
            }
        }
        out_ += "ET\n";
    }

    // Latin-1 text centred on centre, its baseline at top + size below the
    // page's top edge plus the cap height.
    void Centred(const std::string& latin1, double centre, double top, double size, bool bold)
    {
        const TrueTypeFont& face = bold ? *fonts_.bold : *fonts_.regular;
        const double x = centre - face.TextWidth(latin1, size) / 2;
        const double y = height_ - top - face.capHeight * size / face.unitsPerEm;
        out_ += std::string("BT ") + (bold ? "/F2 " : "/F1 ") + Num(size) + " Tf 1 0 0 1 " + Num(x) + " " + Num(y) +
                " Tm " + LiteralString(latin1) + " Tj ET\n";
    }

    const std::string& Text() const { return out_; }

private:
    double height_;
    BookFonts fonts_;
    // Black fill and stroke, and projecting line caps, which square off the grid's outer corners.
    std::string out_ = "0 g 0 G 2 J\n";
};

// The three objects of an embedded TrueType font; returns the font's.
int PutFont(PdfDocument& pdf, const TrueTypeFont& face)
{
    // All three numbers are reserved first because the font names the descriptor and the
    // descriptor the file before those are written.
    const int font = pdf.Reserve();
    const int descriptor = pdf.Reserve();
    const int file = pdf.Reserve();
    // PDF wants font metrics in thousandths of an em: with 2048 units per em, 1024 becomes 500.
    // The widths are already in that unit from ParseTrueTypeFont.
    const double scale = 1000.0 / face.unitsPerEm;
    std::string widths = "[";
    for (int code = 32; code <= 255; ++code)
        widths += (code == 32 ? "" : " ") + std::to_string(face.widths[static_cast<size_t>(code)]);
    widths += "]";
    // WinAnsi differs from Latin-1 at 0x80 to 0x9F, codes that Latin1 does not put out, so widths
    // indexed by Latin-1 code fit.
    pdf.Put(font, "<< /Type /Font /Subtype /TrueType /BaseFont /" + face.postScriptName +
                      " /FirstChar 32 /LastChar 255 /Widths " + widths +
                      " /Encoding /WinAnsiEncoding /FontDescriptor " + Ref(descriptor) + " >>");
    // Flags 32: a non-symbolic font, whose codes the encoding names.
    pdf.Put(descriptor, "<< /Type /FontDescriptor /FontName /" + face.postScriptName + " /Flags 32 /FontBBox [" +
                            Num(face.bbox[0] * scale) + " " + Num(face.bbox[1] * scale) + " " +
                            Num(face.bbox[2] * scale) + " " + Num(face.bbox[3] * scale) + "] /ItalicAngle " +
                            std::to_string(face.italicAngle) + " /Ascent " + Num(face.ascent * scale) +
                            " /Descent " + Num(face.descent * scale) + " /CapHeight " +
                            Num(face.capHeight * scale) + " /StemV " + (face.bold ? "140" : "80") +
                            " /FontFile2 " + Ref(file) + " >>");
    pdf.PutStream(file, "/Length1 " + std::to_string(face.bytes.size()), face.bytes, true);
    return font;
}

void PuzzlePage(PageText& page, const std::vector<BookPuzzle>& puzzles, const BookPage& plan,
                const BookSettings& settings)
{
    const PageSize size = SizeOf(settings.paper);
    if (!settings.title.empty())
        page.Centred(Latin1(settings.title), size.width / 2, kMargin, 16, true);
    for (int k = 0; k < plan.count; ++k) {
        const BookPuzzle& puzzle = puzzles[static_cast<size_t>(plan.first + k)];
        const GridPlace at = PuzzlePlace(settings, k);
        page.Grid(at, 0.5, 2);
        page.Digits(at, puzzle.givens, puzzle.givens);
        // A 430-point grid would give 17.9 and is held to 12; 239.64 gives about 10.
        const double labelSize = std::clamp(at.size / 24, 8.0, 12.0);
        page.Centred(Latin1(puzzle.label), at.left + at.size / 2, at.top + at.size + 8, labelSize, false);
    }
}

void AnswerPage(PageText& page, const std::vector<BookPuzzle>& puzzles, const BookPage& plan,
                const BookSettings& settings)
{
    const PageSize size = SizeOf(settings.paper);
    page.Centred("Answers", size.width / 2, kMargin, 16, true);
    for (int k = 0; k < plan.count; ++k) {
        const BookPuzzle& puzzle = puzzles[static_cast<size_t>(plan.first + k)];
        const GridPlace at = AnswerPlace(settings, k);
        // An unsolved puzzle keeps its slot and label, so the answers after it stay in place.
        if (puzzle.solved) {
            page.Grid(at, 0.3, 1.2);
            page.Digits(at, puzzle.solution, puzzle.givens);
        }
        page.Centred(Latin1(puzzle.answerLabel), at.left + at.size / 2, at.top + at.size + 6, 8, false);
    }
}

}  // namespace

PageSize SizeOf(Paper paper)
{
    // In points of 1/72 inch: 210 by 297 mm, and 8.5 by 11 inches.
    return paper == Paper::A4 ? PageSize{595.28, 841.89} : PageSize{612, 792};
}

GridPlace PuzzlePlace(const BookSettings& settings, int slot)
{
    return PlaceInSlots(settings.paper, PuzzleSlots(settings.perPage), slot, kLargestGrid);
}

GridPlace AnswerPlace(const BookSettings& settings, int slot)
{
    return PlaceInSlots(settings.paper, Slots{kAnswerColumns, kAnswerRows}, slot, kLargestGrid);
}

int AnswersPerPage()
{
    return kAnswerColumns * kAnswerRows;
}

// perPage must be above zero, as it is the loop's step. With 45 puzzles, four a page and answers
// at the end, there are twelve puzzle pages, the last with one puzzle, then answer pages of 20, 20
// and 5. No puzzles give no pages.
std::vector<BookPage> PlanBook(int puzzles, const BookSettings& settings)
{
    std::vector<BookPage> pages;
    for (int first = 0; first < puzzles; first += settings.perPage) {
        const int count = std::min(settings.perPage, puzzles - first);
        pages.push_back({false, first, count});
        // The same range fits, since with perPage at most six it stays within an answer page's
        // twenty slots.
        if (settings.answers == AnswerKey::AfterEach)
            pages.push_back({true, first, count});
    }
    if (settings.answers == AnswerKey::End) {
        for (int first = 0; first < puzzles; first += AnswersPerPage())
            pages.push_back({true, first, std::min(AnswersPerPage(), puzzles - first)});
    }
    return pages;
}

std::string Latin1(const std::string& utf8)
{
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            if (lead >= 32 && lead != 127)
                out += static_cast<char>(lead);
            ++i;
            continue;
        }
        // Leads 0x80 to 0xC1 get length 0: they are continuation bytes or would start an overlong
        // pair.
        int length = lead >= 0xF0 && lead < 0xF5 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
        // Such leads also satisfy the 0xE0 test above, which gave them 3.
        if (lead >= 0xF5)
            length = 0;
        unsigned code = length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        bool good = length > 0 && i + static_cast<size_t>(length) <= utf8.size();
        for (int k = 1; good && k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]);
            good = (next & 0xC0) == 0x80;
            code = code << 6 | (next & 0x3F);
        }
        // Refuses overlong forms, codes past Unicode's end and surrogates, which the bit pattern
        // alone lets through.
        good = good && !(length == 3 && code < 0x800) && !(length == 4 && (code < 0x10000 || code > 0x10FFFF)) &&
               !(code >= 0xD800 && code <= 0xDFFF);
        if (!good) {
            out += '?';
            ++i;
            continue;
        }
        // C1 controls are dropped as the C0 ones are; the rest of Latin-1 is
        // WinAnsi's own code from U+00A0.
        if (code >= 0xA0 && code <= 0xFF)
            out += static_cast<char>(code);
        else if (code >= 0x100)
            out += '?';
        i += static_cast<size_t>(length);
    }
    return out;
}

std::string MakePuzzleBook(const std::vector<BookPuzzle>& puzzles, const BookSettings& settings,
                           const BookFonts& fonts)
{
    assert(settings.perPage == 1 || settings.perPage == 2 || settings.perPage == 4 || settings.perPage == 6);
    PdfDocument pdf;
    // Reserved before the pages because each page names its parent, whose list of kids is complete
    // after the last page.
    const int catalog = pdf.Reserve();
    const int pagesObject = pdf.Reserve();
    const int info = pdf.Reserve();
    const int regular = PutFont(pdf, *fonts.regular);
    const int bold = PutFont(pdf, *fonts.bold);
    const PageSize size = SizeOf(settings.paper);
    // F1 and F2 must match the names PageText selects, regular and bold.
    const std::string resources = "<< /Font << /F1 " + Ref(regular) + " /F2 " + Ref(bold) + " >> >>";
    // Planned in full before drawing, since every footer needs the total.
    const std::vector<BookPage> plan = PlanBook(static_cast<int>(puzzles.size()), settings);
    std::string kids;
    for (size_t p = 0; p < plan.size(); ++p) {
        PageText page(size.height, fonts);
        if (plan[p].answers)
            AnswerPage(page, puzzles, plan[p], settings);
        else
            PuzzlePage(page, puzzles, plan[p], settings);
        page.Centred("Page " + std::to_string(p + 1) + " of " + std::to_string(plan.size()), size.width / 2,
                     size.height - kMargin - 9, 9, false);
        const int pageObject = pdf.Reserve();
        const int content = pdf.Reserve();
        pdf.Put(pageObject, "<< /Type /Page /Parent " + Ref(pagesObject) + " /MediaBox [0 0 " + Num(size.width) +
                                " " + Num(size.height) + "] /Resources " + resources + " /Contents " +
                                Ref(content) + " >>");
        pdf.PutStream(content, std::string(), page.Text(), true);
        kids += (kids.empty() ? "" : " ") + Ref(pageObject);
    }
    pdf.Put(pagesObject, "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(plan.size()) + " >>");
    pdf.Put(catalog, "<< /Type /Catalog /Pages " + Ref(pagesObject) + " >>");
    std::string infoText = "<< /Producer (Kavlet)";
    if (!settings.title.empty())
        infoText += " /Title " + LiteralString(Latin1(settings.title));
    pdf.Put(info, infoText + " >>");
    return pdf.Finish(catalog, info);
}
