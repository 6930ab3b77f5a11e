// Band cross-hatching on the three bands of columns; contradiction mark "-5".
#include "solver/DeductionPasses.h"

int CrossHatchColumnBands(CellButtons& cellButtons, Soduco& state, BoardMasks& masks)
{
    return CrossHatchBands(cellButtons, state, masks, BandLines::Columns, "-5");
}

int CrossHatchColumnBands(CellButtons& cellButtons, Soduco& state)
{
    BoardMasks masks(state);
    return CrossHatchColumnBands(cellButtons, state, masks);
}
