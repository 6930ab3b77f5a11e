// The chain engine: a breadth-first search from every candidate assumed
// false, over the implications "strong link from a false candidate: its
// partner is true" and "weak link from a true candidate: its partner is
// false". Every true candidate it reaches is the other end of a chain. The
// searches of a grid are made once and kept (per thread) for the tiers of
// the same kind that ask next.
#include "logic/Chains.h"

#include <cstring>
#include <memory>

#include "logic/FinderTools.h"

namespace {

constexpr int kCandidates = 729;
constexpr int kStates = 2 * kCandidates;  // state 2 * id + 1: the candidate is true
constexpr unsigned char kNone = 0xff;

inline int CellOfId(int id) { return id / 9; }
inline int DigitOfId(int id) { return id % 9 + 1; }

struct Graph {
    const CandidateGrid& grid;
    ChainLinks links;
    const HouseTable& table = Houses();
    short strong[kCandidates][4];
    unsigned char strongCount[kCandidates];

    bool Present(int id) const
    {
        return grid.Digit(CellOfId(id)) == 0 && grid.Has(CellOfId(id), DigitOfId(id));
    }

    // At most one of a and b is true, by a link this kind may use.
    bool Weak(int a, int b) const
    {
        if (a == b)
            return false;
        if (CellOfId(a) == CellOfId(b))
            return links == ChainLinks::Mixed;
        return DigitOfId(a) == DigitOfId(b) && Sees(CellOfId(a), CellOfId(b));
    }

    // Calls visit(partner) for every weak partner of id.
    template <typename Visit>
    void ForWeak(int id, Visit visit) const
    {
        const int cell = CellOfId(id), digit = DigitOfId(id);
        if (links == ChainLinks::Mixed) {
            for (unsigned m = grid.Candidates(cell) & ~DigitBit(digit); m; m = DropLowest(m))
                visit(cell * 9 + LowestBit(m));
        }
        for (int peer : table.peers[cell]) {
            if (grid.Has(peer, digit))
                visit(peer * 9 + digit - 1);
        }
    }

    explicit Graph(const CandidateGrid& g, ChainLinks kind) : grid(g), links(kind)
    {
        for (int id = 0; id < kCandidates; ++id) {
            strongCount[id] = 0;
            if (!Present(id))
                continue;
            const int cell = CellOfId(id), digit = DigitOfId(id);
            if (links != ChainLinks::SingleDigit && BitCount(grid.Candidates(cell)) == 2)
                strong[id][strongCount[id]++] =
                    static_cast<short>(cell * 9 + LowestBit(grid.Candidates(cell) & ~DigitBit(digit)));
            if (links == ChainLinks::BivalueCells)
                continue;
            for (int kind = 0; kind < 3; ++kind) {
                const int house = table.houses[cell][kind];
                const unsigned places = grid.Places(house, digit);
                if (BitCount(places) != 2)
                    continue;
                const unsigned other = places & ~(1u << table.indexIn[cell][kind]);
                const int partner = CellAt(house, LowestBit(other)) * 9 + digit - 1;
                bool known = false;
                for (int i = 0; i < strongCount[id]; ++i)
                    known |= strong[id][i] == partner;
                if (!known)
                    strong[id][strongCount[id]++] = static_cast<short>(partner);
            }
        }
    }

    // Breadth-first from start assumed false, up to kMostChainNodes - 1
    // links; dist and parent over the states. Returns the states reached,
    // in order, in order[0..count).
    int Search(int start, unsigned char* dist, short* parent, short* order) const
    {
        std::memset(dist, kNone, kStates);
        int count = 0;
        dist[2 * start] = 0;
        parent[2 * start] = -1;
        order[count++] = static_cast<short>(2 * start);
        for (int head = 0; head < count; ++head) {
            const int state = order[head];
            if (dist[state] >= kMostChainNodes - 1)
                continue;
            const int id = state / 2;
            const auto reach = [&](int next) {
                if (dist[next] != kNone)
                    return;
                dist[next] = static_cast<unsigned char>(dist[state] + 1);
                parent[next] = static_cast<short>(state);
                order[count++] = static_cast<short>(next);
            };
            if (state % 2 == 0) {
                for (int i = 0; i < strongCount[id]; ++i)
                    reach(2 * strong[id][i] + 1);
            } else {
                ForWeak(id, [&](int partner) { reach(2 * partner); });
            }
        }
        return count;
    }
};

// For every candidate: the fewest candidates of a chain that eliminates it
// (or, for placedNodes, places it), and that chain's two ends.
struct Analysis {
    bool valid = false;
    ChainLinks links = ChainLinks::Mixed;
    DigitMask key[81];
    unsigned char elimNodes[kCandidates];
    short elimStart[kCandidates], elimEnd[kCandidates];
    unsigned char placeNodes[kCandidates];
    unsigned char dist[kStates];
    short parent[kStates], order[kStates];
};

bool SameKey(const Analysis& a, const CandidateGrid& grid)
{
    for (int cell = 0; cell < 81; ++cell) {
        if (a.key[cell] != grid.Candidates(cell))
            return false;
    }
    return true;
}

const Analysis& Analyse(const CandidateGrid& grid, ChainLinks links)
{
    thread_local std::unique_ptr<Analysis> kept[3];
    std::unique_ptr<Analysis>& slot = kept[static_cast<int>(links)];
    if (!slot)
        slot.reset(new Analysis);
    Analysis& a = *slot;
    if (a.valid && a.links == links && SameKey(a, grid))
        return a;
    a.valid = true;
    a.links = links;
    for (int cell = 0; cell < 81; ++cell)
        a.key[cell] = grid.Candidates(cell);
    std::memset(a.elimNodes, kNone, sizeof a.elimNodes);
    std::memset(a.placeNodes, kNone, sizeof a.placeNodes);
    const Graph graph(grid, links);
    for (int start = 0; start < kCandidates; ++start) {
        if (!graph.Present(start) || graph.strongCount[start] == 0)
            continue;
        const int count = graph.Search(start, a.dist, a.parent, a.order);
        for (int i = 0; i < count; ++i) {
            const int state = a.order[i];
            const int end = state / 2;
            if (state % 2 == 0 || end < start)
                continue;
            const int nodes = a.dist[state] + 1;
            if (end == start) {
                if (nodes < a.placeNodes[start])
                    a.placeNodes[start] = static_cast<unsigned char>(nodes);
                continue;
            }
            graph.ForWeak(end, [&](int x) {
                if (x == start || !graph.Weak(x, start) || nodes >= a.elimNodes[x])
                    return;
                a.elimNodes[x] = static_cast<unsigned char>(nodes);
                a.elimStart[x] = static_cast<short>(start);
                a.elimEnd[x] = static_cast<short>(end);
            });
        }
    }
    return a;
}

// Writes the chain from start (false) to end (true) into step.
void WriteChain(const CandidateGrid& grid, ChainLinks links, int start, int end, Step& step)
{
    const Graph graph(grid, links);
    Analysis& scratch = const_cast<Analysis&>(Analyse(grid, links));
    graph.Search(start, scratch.dist, scratch.parent, scratch.order);
    int states[kMostChainNodes + 1], count = 0;
    for (int state = 2 * end + 1; state >= 0 && count <= kMostChainNodes; state = scratch.parent[state])
        states[count++] = state;
    step.chain.clear();
    for (int i = count - 1; i >= 0; --i) {
        const int id = states[i] / 2;
        if (i != count - 1)
            step.chain += states[i] % 2 ? " = " : " - ";
        step.chain += CandidateText(CellOfId(id), DigitOfId(id));
        AddProving(step, CellOfId(id));
        step.digits = static_cast<DigitMask>(step.digits | DigitBit(DigitOfId(id)));
    }
}

}  // namespace

std::string CandidateText(int cell, int digit)
{
    return CellName(cell) + "=" + static_cast<char>('0' + digit);
}

bool FindChainTier(const CandidateGrid& grid, ChainLinks links, int fewestNodes, int mostNodes,
                   Technique technique, Step& step, StepSink* sink)
{
    const Analysis& a = Analyse(grid, links);
    // The chains of the tier: (nodes, start, end), in scan order; a start
    // equal to its end places it.
    struct Found {
        int nodes, start, end;
    };
    Found found[kCandidates * 2];
    int count = 0;
    const auto note = [&](int nodes, int start, int end) {
        if (nodes < fewestNodes || nodes > mostNodes)
            return;
        for (int i = 0; i < count; ++i) {
            if (found[i].start == start && found[i].end == end)
                return;
        }
        found[count++] = {nodes, start, end};
    };
    for (int id = 0; id < kCandidates; ++id) {
        if (a.placeNodes[id] != kNone)
            note(a.placeNodes[id], id, id);
        if (a.elimNodes[id] != kNone)
            note(a.elimNodes[id], a.elimStart[id], a.elimEnd[id]);
    }
    if (count == 0)
        return false;
    int shortest = 0;
    for (int i = 1; i < count; ++i) {
        if (found[i].nodes < found[shortest].nodes)
            shortest = i;
    }
    for (int i = 0; i < count; ++i) {
        const Found f = sink ? found[i] : found[shortest];
        BeginStep(step, technique, 0);
        WriteChain(grid, links, f.start, f.end, step);
        if (f.start == f.end) {
            step.placements.push_back({f.start / 9, f.start % 9 + 1});
        } else {
            for (int id = 0; id < kCandidates; ++id) {
                if (a.elimNodes[id] != kNone && a.elimStart[id] == f.start && a.elimEnd[id] == f.end)
                    AddElimination(grid, step, id / 9, id % 9 + 1);
            }
        }
        if (Offer(sink, step))
            return true;
    }
    return false;
}
