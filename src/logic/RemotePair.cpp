// Remote pair: bivalue cells of the same two digits linked by seeing each
// other take the digits in turn along the chain; a cell seeing two of them
// an odd number of links apart (three or more) loses both digits.
#include "logic/FinderTools.h"
#include "logic/Finders.h"

bool FindRemotePair(const CandidateGrid& grid, const TechniqueInfo&, Step& step, StepSink* sink)
{
    for (int start = 0; start < 81; ++start) {
        const unsigned pair = grid.Candidates(start);
        if (grid.Digit(start) != 0 || BitCount(pair) != 2)
            continue;
        // The chain's component from its first cell in reading order only.
        bool earlier = false;
        int cells[81], colour[81], distance[81], count = 0;
        int colourOf[81];
        for (int& c : colourOf)
            c = -1;
        cells[count++] = start;
        colourOf[start] = 0;
        distance[0] = 0;
        colour[0] = 0;
        bool bipartite = true;
        for (int head = 0; head < count; ++head) {
            const int cell = cells[head];
            for (int peer : Houses().peers[cell]) {
                if (grid.Digit(peer) != 0 || grid.Candidates(peer) != pair)
                    continue;
                if (colourOf[peer] < 0) {
                    earlier |= peer < start;
                    colourOf[peer] = 1 - colour[head];
                    colour[count] = colourOf[peer];
                    distance[count] = distance[head] + 1;
                    cells[count++] = peer;
                } else if (colourOf[peer] == colour[head]) {
                    bipartite = false;
                }
            }
        }
        if (earlier || !bipartite || count < 4)
            continue;
        for (int i = 0; i < count; ++i) {
            for (int j = i + 1; j < count; ++j) {
                if (colour[i] == colour[j] || Sees(cells[i], cells[j]))
                    continue;
                const int ends[2] = {cells[i], cells[j]};
                BeginStep(step, Technique::RemotePair, static_cast<DigitMask>(pair));
                for (unsigned m = pair; m; m = DropLowest(m))
                    EliminateSeeingAll(grid, step, ends, 2, LowestDigit(m));
                if (step.eliminations.empty())
                    continue;
                for (int k = 0; k < count; ++k)
                    step.provingCells.push_back(cells[k]);
                if (Offer(sink, step))
                    return true;
            }
        }
    }
    return false;
}
