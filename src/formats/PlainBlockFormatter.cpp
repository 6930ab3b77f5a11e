// The trace block written line by line with printf's formats, exactly as
// the layout lists them.
#include <cstdio>

#include "formats/TraceBlock.h"

namespace {

// snprintf at out with room enough (TraceBlockBound); returns the end.
template <typename... Args>
char* Printed(char* out, const char* format, Args... args)
{
    const int n = std::snprintf(out, 128, format, args...);
    return out + (n > 0 ? n : 0);
}

// Nine rows of nine cells: "*" for a negative one, else "%d"; a line end
// after each row.
char* Grid(char* out, const int* cells)
{
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const int v = cells[9 * r + c];
            out = v < 0 ? Printed(out, "%s", "*") : Printed(out, "%d", v);
        }
        out = Printed(out, "%s", "\n");
    }
    return out;
}

}  // namespace

char* PlainBlockFormatter::Format(char* out, const TraceBlockFields& block)
{
    out = Printed(out, "%s", "\n\n");
    out = Printed(out, "itteration: %d, direction: %s, iptElements:%d.\n", block.iteration, block.directionName,
                  block.iptElements);
    out = Printed(out, "n_solutions: %d \n", block.n_solutions);
    out = Printed(out, "%s", "=============== \n\n");
    for (int i = 0; i <= block.lastEntry; ++i) {
        const Element& entry = block.entries[i];
        out = Printed(out, "%d) (%d, %d, %d) \n", i, entry.row, entry.col, entry.value);
    }
    out = Printed(out, "%s", "\n");
    out = Grid(out, block.values);
    out = Printed(out, "%s", "\n");
    return Grid(out, block.cursors);
}
