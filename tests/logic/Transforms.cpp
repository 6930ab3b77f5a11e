/*
 * Draws a random relabelling and rearrangement of a board and applies it. RandomTransform fills
 * the digit, row and column maps and the transpose flag; Transformed then sends every cell through
 * TransformedCell, so a caller can follow a single cell with the same map.
 */
#include "Transforms.h"

#include <algorithm>
#include <utility>

namespace {

// A permutation of 0-8 that keeps each group of three together.
void BandPermutation(TestDraws& draw, int out[9])
{
    int bands[3] = {0, 1, 2};
    for (int i = 2; i > 0; --i)
        std::swap(bands[i], bands[draw(i + 1)]);
    for (int b = 0; b < 3; ++b) {
        int inside[3] = {0, 1, 2};
        for (int i = 2; i > 0; --i)
            std::swap(inside[i], inside[draw(i + 1)]);
        // With bands[0] = 2 and inside = {1, 0, 2}, out[0..2] becomes 7, 6, 8.
        for (int k = 0; k < 3; ++k)
            out[3 * b + k] = 3 * bands[b] + inside[k];
    }
}

}  // namespace

Transform RandomTransform(TestDraws& draw)
{
    Transform t;
    int labels[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int i = 8; i > 0; --i)
        std::swap(labels[i], labels[draw(i + 1)]);
    t.digit[0] = 0;
    for (int d = 1; d <= 9; ++d)
        t.digit[d] = labels[d - 1];
    BandPermutation(draw, t.row);
    BandPermutation(draw, t.column);
    t.transpose = draw(2) == 1;
    return t;
}

int TransformedCell(int cell, const Transform& t)
{
    // With row[0] = 4, column[1] = 7 and transpose set, cell 1 becomes 9 * 7 + 4 = 67.
    const int r = t.row[cell / 9], c = t.column[cell % 9];
    return t.transpose ? 9 * c + r : 9 * r + c;
}

Luach Transformed(const Luach& board, const Transform& t)
{
    Luach out;
    for (int cell = 0; cell < 81; ++cell) {
        const int value = board.cells[cell];
        // Values outside 0-9 have no entry in digit, so they are copied as they are.
        out.cells[TransformedCell(cell, t)] = value >= 0 && value <= 9 ? t.digit[value] : value;
    }
    return out;
}
