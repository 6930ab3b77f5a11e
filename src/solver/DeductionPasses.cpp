// What the deduction passes share: the board masks and the band
// cross-hatching rule, written once for both orientations.
//
// A band of three lines l1, l2, l3 (columns, say) and a cross line v (a row):
//
//        l1 l2 l3
//   o1    .  .  .      d stands in o1 and in o2 (outside this box), but
//   v     x  x  _      neither in v nor in the box: inside the box d can
//   o2    .  .  .      only go to v, where the one empty cell is (v, l3).
//
// If l3 already holds d, the board has no solution.
//
// The passes run on every NEUTRAL iteration, two or three sweeps each.
// Masks built once an iteration, and scans that visit only the cells where
// a rule can fire, in the same order as a cell-by-cell scan, made a sweep
// of the three passes about fifteen times cheaper (0.6 us against 9 us on
// the shared puzzle sets) than taking row, column and box views for every
// cell examined.
#include "solver/DeductionPasses.h"

#include <array>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// A cell value as the masks see it: 0 for a negative marker, 1 for an empty
// cell, 1 + d for a digit d, 11 for a value above 9 (filled, not a digit).
int ValueClass(int v)
{
    return v < 0 ? 0 : (v > 10 ? 11 : v + 1);
}

// The code of a cell at position i of its line, by value class: its digit's
// bit (bits 1..9), "empty at i" (bit 16 + i) and "filled at i" (bit 32 + i).
// OR-ing the codes of a line's nine cells gives all three of its masks.
using CellCodes = std::array<std::array<std::uint64_t, 12>, 9>;

constexpr CellCodes MakeCellCodes()
{
    CellCodes codes{};
    for (int i = 0; i < 9; ++i) {
        codes[i][1] = std::uint64_t{1} << (16 + i);
        for (int d = 1; d <= 9; ++d)
            codes[i][1 + d] = (std::uint64_t{1} << d) | (std::uint64_t{1} << (32 + i));
        codes[i][11] = std::uint64_t{1} << (32 + i);
    }
    return codes;
}

constexpr CellCodes kCellCodes = MakeCellCodes();

unsigned DigitsOf(std::uint64_t code)
{
    return static_cast<unsigned>(code) & 0x3FEu;
}

unsigned EmptyOf(std::uint64_t code)
{
    return static_cast<unsigned>(code >> 16) & 0x1FFu;
}

unsigned FilledOf(std::uint64_t code)
{
    return static_cast<unsigned>(code >> 32) & 0x1FFu;
}

int BoxOfCell(int r, int c)
{
    return 3 * (r / 3) + c / 3;
}

const std::string kDigitTexts[10] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

}  // namespace

const std::string& DigitText(int d)
{
    return kDigitTexts[d];
}

namespace {

// Fills the masks from the cell codes: built on every NEUTRAL iteration,
// one table look-up and one OR per cell and group cost a third of
// testing each cell for a digit, for empty and for filled. With plain cells
// (every value 0..9) a value's class is the value plus one, without the two
// comparisons.
template <bool kPlain>
void BuildMasks(BoardMasks& masks, const Soduco& state)
{
    auto classOf = [](int v) { return kPlain ? v + 1 : ValueClass(v); };
    const int* cells = state.values.cells;
    for (int line = 0; line < 9; ++line) {
        std::uint64_t row = 0;
        std::uint64_t col = 0;
        std::uint64_t box = 0;
#pragma GCC unroll 9
        for (int i = 0; i < 9; ++i) {
            row |= kCellCodes[i][classOf(cells[9 * line + i])];
            col |= kCellCodes[i][classOf(cells[9 * i + line])];
            // Box b is column b of the mirror, as the box view reads it.
            box |= kCellCodes[0][classOf(state.boxValues.cells[9 * i + line])];
        }
        masks.digitsInRow[line] = DigitsOf(row);
        masks.emptyInRow[line] = EmptyOf(row);
        masks.filledInRow[line] = FilledOf(row);
        masks.digitsInCol[line] = DigitsOf(col);
        masks.emptyInCol[line] = EmptyOf(col);
        masks.filledInCol[line] = FilledOf(col);
        masks.digitsInBox[line] = DigitsOf(box);
    }
}

#if defined(__SSE2__)
// BuildMasks<true> four cells at a time: bit v of a cell holding v (bit 0
// for an empty one) comes from the float 2^v, whose exponent is v + 127.
// Rows OR their cells together; columns of the grid OR their rows, and so
// do columns of the mirror, which are the boxes. About a third of the
// instructions of the table look-ups.
__m128i CellBits(__m128i values)
{
    return _mm_cvttps_epi32(_mm_castsi128_ps(_mm_slli_epi32(_mm_add_epi32(values, _mm_set1_epi32(127)), 23)));
}

unsigned OrOfLanes(__m128i v)
{
    v = _mm_or_si128(v, _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 0, 3, 2)));
    v = _mm_or_si128(v, _mm_shuffle_epi32(v, _MM_SHUFFLE(2, 3, 0, 1)));
    return static_cast<unsigned>(_mm_cvtsi128_si32(v));
}

void BuildPlainMasks(BoardMasks& masks, const Soduco& state)
{
    constexpr unsigned kDigits = 0x3FEu;
    constexpr unsigned kNine = 0x1FFu;
    const __m128i zero = _mm_setzero_si128();
    __m128i colsLow = zero;  // columns 0..3, 4..7 and 8 of the grid
    __m128i colsHigh = zero;
    unsigned colLast = 0;
    __m128i emptyLow = zero;  // bit r of a column when row r is empty there
    __m128i emptyHigh = zero;
    unsigned emptyLast = 0;
    __m128i boxesLow = zero;  // the same over the mirror: boxes 0..3, 4..7, 8
    __m128i boxesHigh = zero;
    unsigned boxLast = 0;
    const int* cells = state.values.cells;
    const int* mirror = state.boxValues.cells;
    for (int r = 0; r < 9; ++r) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cells + 9 * r));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cells + 9 * r + 4));
        const int last = cells[9 * r + 8];
        const __m128i bitsLow = CellBits(low);
        const __m128i bitsHigh = CellBits(high);
        const unsigned bitLast = 1u << last;
        colsLow = _mm_or_si128(colsLow, bitsLow);
        colsHigh = _mm_or_si128(colsHigh, bitsHigh);
        colLast |= bitLast;
        masks.digitsInRow[r] = (OrOfLanes(_mm_or_si128(bitsLow, bitsHigh)) | bitLast) & kDigits;

        const __m128i emptyCellsLow = _mm_cmpeq_epi32(low, zero);
        const __m128i emptyCellsHigh = _mm_cmpeq_epi32(high, zero);
        const unsigned emptyRow = static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(emptyCellsLow)))
            | static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(emptyCellsHigh))) << 4
            | (last == 0 ? 0x100u : 0u);
        masks.emptyInRow[r] = emptyRow;
        masks.filledInRow[r] = ~emptyRow & kNine;
        const __m128i rowBit = _mm_set1_epi32(1 << r);
        emptyLow = _mm_or_si128(emptyLow, _mm_and_si128(emptyCellsLow, rowBit));
        emptyHigh = _mm_or_si128(emptyHigh, _mm_and_si128(emptyCellsHigh, rowBit));
        emptyLast |= last == 0 ? 1u << r : 0u;

        const int* mirrorRow = mirror + 9 * r;
        boxesLow = _mm_or_si128(boxesLow, CellBits(_mm_loadu_si128(reinterpret_cast<const __m128i*>(mirrorRow))));
        boxesHigh = _mm_or_si128(boxesHigh, CellBits(_mm_loadu_si128(reinterpret_cast<const __m128i*>(mirrorRow + 4))));
        boxLast |= 1u << mirrorRow[8];
    }
    const __m128i digits = _mm_set1_epi32(static_cast<int>(kDigits));
    const __m128i nine = _mm_set1_epi32(static_cast<int>(kNine));
    auto store = [](unsigned* to, __m128i low, __m128i high, unsigned last) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), low);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 4), high);
        to[8] = last;
    };
    store(masks.digitsInCol, _mm_and_si128(colsLow, digits), _mm_and_si128(colsHigh, digits), colLast & kDigits);
    store(masks.digitsInBox, _mm_and_si128(boxesLow, digits), _mm_and_si128(boxesHigh, digits), boxLast & kDigits);
    store(masks.emptyInCol, emptyLow, emptyHigh, emptyLast);
    store(masks.filledInCol, _mm_andnot_si128(emptyLow, nine), _mm_andnot_si128(emptyHigh, nine), ~emptyLast & kNine);
}
#endif

// Masks of a board whose cells and mirror hold 0..9 only.
void BuildDigitMasks(BoardMasks& masks, const Soduco& state)
{
#if defined(__SSE2__)
    BuildPlainMasks(masks, state);
#else
    BuildMasks<true>(masks, state);
#endif
}

bool HoldsDigitsOnly(const Soduco& state)
{
    bool plain = true;
    for (int i = 0; i < 81; ++i) {
        plain &= static_cast<unsigned>(state.values.cells[i]) <= 9u;
        plain &= static_cast<unsigned>(state.boxValues.cells[i]) <= 9u;
    }
    return plain;
}

}  // namespace

BoardMasks::BoardMasks(const Soduco& state, bool digitsOnly)
{
    if (digitsOnly)
        BuildDigitMasks(*this, state);
    else
        BuildMasks<false>(*this, state);
}

BoardMasks::BoardMasks(const Soduco& state) : BoardMasks(state, HoldsDigitsOnly(state)) {}

unsigned CellDigitsAround(const Soduco& state, int r, int c, int b)
{
    // Bit v for a digit v; nothing for 0, a marker or a number above 9.
    auto digitBit = [](int v) { return static_cast<unsigned>(v) - 1u < 9u ? 1u << (v & 31) : 0u; };
    unsigned digits = 0;
#pragma GCC unroll 9
    for (int i = 0; i < 9; ++i)
        digits |= digitBit(state.values.At(r, i)) | digitBit(state.values.At(i, c)) | digitBit(state.boxValues.At(i, b));
    return digits;
}

void BoardMasks::Place(int r, int c, int d)
{
    const unsigned bit = 1u << d;
    digitsInRow[r] |= bit;
    digitsInCol[c] |= bit;
    digitsInBox[BoxOfCell(r, c)] |= bit;
    emptyInRow[r] &= ~(1u << c);
    emptyInCol[c] &= ~(1u << r);
    filledInRow[r] |= 1u << c;
    filledInCol[c] |= 1u << r;
}

namespace {

// The rule for one orientation: with columns as lines, the cross lines are
// rows; with rows as lines, they are columns.
template <bool kColumns>
int CrossHatch(CellButtons& cellButtons, Soduco& state, BoardMasks& masks, const char* marker)
{
    // Along a line, bit v is the cell at cross line v.
    const unsigned* lineDigits = kColumns ? masks.digitsInCol : masks.digitsInRow;
    const unsigned* crossDigits = kColumns ? masks.digitsInRow : masks.digitsInCol;
    const unsigned* filled = kColumns ? masks.filledInCol : masks.filledInRow;
    const unsigned* empty = kColumns ? masks.emptyInCol : masks.emptyInRow;
    auto boxOf = [](int band, int v) { return kColumns ? BoxOfCell(v, band) : BoxOfCell(band, v); };

    // What the rule forces on cross line v, before the box is taken into
    // account: the digits standing in both other cross lines of v's block
    // and not in v. It does not depend on the band, so it is worked out once
    // a call, and again for a block where a digit is placed; with what the
    // band's box on v lacks, it leaves the scans below only the gaps where
    // something is forced. Testing every gap instead mispredicted three
    // times as many branches.
    unsigned across[9];
    auto work = [&](int block) {
        const unsigned x0 = crossDigits[block];
        const unsigned x1 = crossDigits[block + 1];
        const unsigned x2 = crossDigits[block + 2];
        across[block] = x1 & x2 & ~x0;
        across[block + 1] = x0 & x2 & ~x1;
        across[block + 2] = x0 & x1 & ~x2;
    };
    work(0);
    work(3);
    work(6);

    // Bit v of the result: something is forced on cross line v in the band,
    // i.e. across[v] holds a digit that the band's box on v lacks.
    auto boxOfLane = [](int band, int block) { return kColumns ? block + band / 3 : band + block / 3; };
#if defined(__SSE2__)
    // Cross lines 0..7 at once, one 16-bit lane each, and line 8 on its own.
    // Against three tests a line this took a quarter off a call.
    const __m128i zero = _mm_setzero_si128();
    auto packAcross = [&across] {
        return _mm_setr_epi16(static_cast<short>(across[0]), static_cast<short>(across[1]),
                              static_cast<short>(across[2]), static_cast<short>(across[3]),
                              static_cast<short>(across[4]), static_cast<short>(across[5]),
                              static_cast<short>(across[6]), static_cast<short>(across[7]));
    };
    __m128i acrossLanes = packAcross();
    auto forcedOn = [&](int band) {
        const short b0 = static_cast<short>(masks.digitsInBox[boxOfLane(band, 0)]);
        const short b1 = static_cast<short>(masks.digitsInBox[boxOfLane(band, 3)]);
        const short b2 = static_cast<short>(masks.digitsInBox[boxOfLane(band, 6)]);
        const __m128i boxes = _mm_setr_epi16(b0, b0, b0, b1, b1, b1, b2, b2);
        const __m128i nothing = _mm_cmpeq_epi16(_mm_andnot_si128(boxes, acrossLanes), zero);
        const unsigned none = static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(nothing, zero))) & 0xFFu;
        const unsigned last = (across[8] & ~static_cast<unsigned>(b2)) != 0 ? 0x100u : 0u;
        return (~none & 0xFFu) | last;
    };
#else
    auto forcedOn = [&](int band) {
        unsigned lines = 0;
        for (int v = 0; v < 9; ++v) {
            if (across[v] & ~masks.digitsInBox[boxOfLane(band, v - v % 3)])
                lines |= 1u << v;
        }
        return lines;
    };
#endif

    int result = kPassNothing;
    for (int band = 0; band < 9; band += 3) {
        unsigned forcedLines = forcedOn(band);  // bit v when something is forced on v in this band
#pragma GCC unroll 3
        for (int k = 0; k < 3; ++k) {
            // l3, the line that must hold the empty cell, is band+2, band, band+1.
            const int l1 = band + k % 3;
            const int l2 = band + (k + 1) % 3;
            const int l3 = band + (k + 2) % 3;
            unsigned gaps = filled[l1] & filled[l2] & empty[l3] & forcedLines;
            while (gaps != 0) {
                const int v = __builtin_ctz(gaps);
                const int r = kColumns ? v : l3;
                const int c = kColumns ? l3 : v;
                // The smallest digit wins.
                const int d = __builtin_ctz(across[v] & ~masks.digitsInBox[boxOf(band, v)]);
                // d stands neither in v nor in the box, so only l3 can block it.
                if (lineDigits[l3] & (1u << d)) {
                    cellButtons.At(r, c).SetText(marker);
                    masks.marked.Set(r, c, -1);
                    return kPassContradiction;
                }
                result = kPassProgress;
                state.PushDerived(Element(r, c, d));
                state.SetCell(Element(r, c, d));
                masks.Place(r, c, d);
                cellButtons.At(r, c).SetText(DigitText(d));
                work(v - v % 3);
#if defined(__SSE2__)
                acrossLanes = packAcross();
#endif
                forcedLines = forcedOn(band);
                // The placement filled only (v, l3): the scan goes on above v.
                gaps = filled[l1] & filled[l2] & empty[l3] & forcedLines & ~((2u << v) - 1u);
            }
        }
    }
    return result;
}

}  // namespace

int CrossHatchBands(CellButtons& cellButtons, Soduco& state, BoardMasks& masks, BandLines lines, const char* marker)
{
    return lines == BandLines::Columns ? CrossHatch<true>(cellButtons, state, masks, marker)
                                       : CrossHatch<false>(cellButtons, state, masks, marker);
}
