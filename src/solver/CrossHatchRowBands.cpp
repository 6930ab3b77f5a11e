// Band cross-hatching on the three bands of rows; contradiction mark "-6".
#include "solver/DeductionPasses.h"

int CrossHatchRowBands(CellButtons& cellButtons, Soduco& state, BoardMasks& masks)
{
    return CrossHatchBands(cellButtons, state, masks, BandLines::Rows, "-6");
}

int CrossHatchRowBands(CellButtons& cellButtons, Soduco& state)
{
    BoardMasks masks(state);
    return CrossHatchRowBands(cellButtons, state, masks);
}
