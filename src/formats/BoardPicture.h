// A picture of the board: the grid with its thin and thick lines and the
// digits centred in their cells, the puzzle's givens bold, as SVG text or as
// a grey PNG drawn here (the digits' outlines filled from the font, edges
// smoothed). Pure: the same board gives the same bytes.
#pragma once

#include <string>
#include <vector>

#include "formats/TrueTypeFont.h"
#include "model/Luach.h"

// The size of the picture for a cell side, in pixels: nine cells and half a
// cell of margin around them.
struct PictureGeometry {
    int cell = 48;
    int Margin() const { return cell / 2; }
    int Side() const { return 9 * cell + 2 * Margin(); }
};

// board's digits 1-9 are drawn (other values as empty cells); those that
// givens holds too in bold, the others regular.
std::string BoardSvg(const Luach& board, const Luach& givens, PictureGeometry geometry, const TrueTypeFont& regular,
                     const TrueTypeFont& bold);

struct GreyImage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;  // rows from the top, 0 black, 255 white
};
GreyImage DrawBoard(const Luach& board, const Luach& givens, PictureGeometry geometry, const TrueTypeFont& regular,
                    const TrueTypeFont& bold);

// A PNG of 8-bit grey pixels, deflated by zlib.
std::string EncodePng(const GreyImage& image);
