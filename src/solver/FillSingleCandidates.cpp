// The single-candidate pass: an empty cell whose row, column and box leave
// exactly one digit gets it. One placement per row and call; later rows of
// the same call already see it.
#include "solver/DeductionPasses.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The box of cell (r, c) is rowBoxes[r] + colBoxes[c]: boxRows * (r / boxRows)
// + c / boxCols, as BoxOf and LinearIndex give it.
struct BoxTables {
    int rowBoxes[9];
    int colBoxes[9];
};

BoxTables MakeBoxTables(int boxRows, int boxCols)
{
    BoxTables tables{};
    for (int i = 0; i < 9; ++i) {
        tables.rowBoxes[i] = Element(i, 0, -1).BoxOf(boxRows, boxCols).LinearIndex(boxRows, boxCols);
        tables.colBoxes[i] = Element(0, i, -1).BoxOf(boxRows, boxCols).col;
    }
    return tables;
}

constexpr unsigned kAllDigits = 0x3FEu;  // bits 1..9

void PlaceSingle(CellButtons& cellButtons, Soduco& state, BoardMasks& masks, int r, int c, int d)
{
    state.PushDerived(Element(r, c, d));
    state.SetCell(Element(r, c, d));
    masks.Place(r, c, d);
    cellButtons.At(r, c).SetText(DigitText(d));
}

// Any box sizes: the empty cells of a row one by one.
int FillSinglesCellByCell(CellButtons& cellButtons, Soduco& state, const BoxTables& boxes, BoardMasks& masks)
{
    int result = kPassNothing;
    for (int r = 0; r < 9; ++r) {
        const int rowBoxes = boxes.rowBoxes[r];
        const unsigned rowDigits = masks.digitsInRow[r];
        for (unsigned empty = masks.emptyInRow[r]; empty != 0; empty &= empty - 1) {
            const int c = __builtin_ctz(empty);
            const unsigned candidates =
                kAllDigits & ~(rowDigits | masks.digitsInCol[c] | masks.digitsInBox[rowBoxes + boxes.colBoxes[c]]);
            // Exactly one bit (x ^ (x - 1) exceeds x - 1 only for a power of
            // two). A cell without any candidate is passed over.
            if ((candidates ^ (candidates - 1)) <= candidates - 1)
                continue;
            PlaceSingle(cellButtons, state, masks, r, c, __builtin_ctz(candidates));
            result = kPassProgress;
            break;
        }
    }
    return result;
}

#if defined(__SSE2__)
// Boxes of 3 x 3, as the solve asks for: columns 0..7 of a row at once, one
// 16-bit lane a cell, and column 8 on its own. The pass runs on every sweep;
// without a branch per cell it costs about half the cell-by-cell scan.
int FillSinglesEightAtOnce(CellButtons& cellButtons, Soduco& state, BoardMasks& masks)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i one = _mm_set1_epi16(1);
    const __m128i allDigits = _mm_set1_epi16(static_cast<short>(kAllDigits));
    const __m128i columnBits = _mm_setr_epi16(1, 2, 4, 8, 16, 32, 64, 128);
    // The digits of columns 0..7, and of the boxes of a band over them.
    auto columnDigits = [&masks] {
        const __m128i* columns = reinterpret_cast<const __m128i*>(masks.digitsInCol);
        return _mm_packs_epi32(_mm_loadu_si128(columns), _mm_loadu_si128(columns + 1));
    };
    auto boxDigits = [&masks](int band) {
        const unsigned* box = masks.digitsInBox + 3 * band;
        const short b0 = static_cast<short>(box[0]);
        const short b1 = static_cast<short>(box[1]);
        const short b2 = static_cast<short>(box[2]);
        return _mm_setr_epi16(b0, b0, b0, b1, b1, b1, b2, b2);
    };

    int result = kPassNothing;
    __m128i columns = columnDigits();
    for (int band = 0; band < 3; ++band) {
        __m128i boxes = boxDigits(band);
        for (int r = 3 * band; r < 3 * band + 3; ++r) {
            const unsigned rowDigits = masks.digitsInRow[r];
            const unsigned empty = masks.emptyInRow[r];
            const __m128i row = _mm_set1_epi16(static_cast<short>(rowDigits));
            const __m128i taken = _mm_or_si128(row, _mm_or_si128(columns, boxes));
            const __m128i candidates = _mm_andnot_si128(taken, allDigits);
            // Exactly one candidate: not none, and none left without the lowest.
            const __m128i others = _mm_and_si128(candidates, _mm_sub_epi16(candidates, one));
            const __m128i single = _mm_andnot_si128(_mm_cmpeq_epi16(candidates, zero), _mm_cmpeq_epi16(others, zero));
            const __m128i emptyCells =
                _mm_cmpeq_epi16(_mm_and_si128(_mm_set1_epi16(static_cast<short>(empty)), columnBits), columnBits);
            const __m128i found = _mm_and_si128(single, emptyCells);
            // Two mask bits a lane; the lowest set one names the first column.
            const unsigned lanes = static_cast<unsigned>(_mm_movemask_epi8(found));
            int c = -1;
            unsigned digits = 0;
            if (lanes != 0) {
                c = __builtin_ctz(lanes) / 2;
                digits = kAllDigits & ~(rowDigits | masks.digitsInCol[c] | masks.digitsInBox[3 * band + c / 3]);
            } else if (empty & 0x100u) {
                const unsigned last =
                    kAllDigits & ~(rowDigits | masks.digitsInCol[8] | masks.digitsInBox[3 * band + 2]);
                if ((last ^ (last - 1)) > last - 1) {
                    c = 8;
                    digits = last;
                }
            }
            if (c < 0)
                continue;
            PlaceSingle(cellButtons, state, masks, r, c, __builtin_ctz(digits));
            result = kPassProgress;
            columns = columnDigits();
            boxes = boxDigits(band);
        }
    }
    return result;
}
#endif

}  // namespace

int FillSingleCandidates(CellButtons& cellButtons, Soduco& state, int boxRows, int boxCols, BoardMasks& masks)
{
#if defined(__SSE2__)
    if (boxRows == 3 && boxCols == 3)
        return FillSinglesEightAtOnce(cellButtons, state, masks);
#endif
    // Cell by cell; its tables made once for 3 x 3, since eighteen divisions
    // by the sizes cost a third of a call.
    static const BoxTables kThreeByThree = MakeBoxTables(3, 3);
    const BoxTables boxes = boxRows == 3 && boxCols == 3 ? kThreeByThree : MakeBoxTables(boxRows, boxCols);
    return FillSinglesCellByCell(cellButtons, state, boxes, masks);
}

int FillSingleCandidates(CellButtons& cellButtons, Soduco& state, int boxRows, int boxCols)
{
    BoardMasks masks(state);
    return FillSingleCandidates(cellButtons, state, boxRows, boxCols, masks);
}
