// The Sudoku Explainer path's chains: bidirectional cycles and forcing
// chains of X- and Y-links, Nishio, cell and house (multiple) and dynamic
// forcing chains. Every node keeps the nodes it follows from; a chain's
// length is the number of distinct nodes it rests on, and its rating grows
// by 0.1 each time that length passes 4, 6, 8, 12, 16, 24, 32, 48 ...
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "logic/Houses.h"
#include "logic/SeTechniques.h"

namespace {

int Count(unsigned mask) { return SeCount(mask); }
int Lowest(unsigned mask) { return __builtin_ctz(mask); }

// A potential: cell, digit and state in one number.
int PotId(int cell, int digit, bool on) { return ((cell * 9 + digit - 1) << 1) | (on ? 1 : 0); }
// Undoes the packing. Cell 40 with digit 5 on packs to ((360 + 4) << 1) | 1 = 729, and 729 >> 1 =
// 364 gives back cell 40 and digit 5. Flipping the lowest bit gives the same candidate in the
// other state.
int PotCell(int id) { return (id >> 1) / 9; }
int PotDigit(int id) { return (id >> 1) % 9 + 1; }
bool PotOn(int id) { return (id & 1) != 0; }
// The number of potentials, which run from 0 to 1457 and index the arrays below directly.
constexpr int kPots = 81 * 9 * 2;

// The nodes of one search, each with the nodes it follows from.
struct Node {
    // A potential, not a node number: several nodes may carry the same one, reached in different
    // ways.
    int id;
    // Where this node's parents begin in the arena's shared parent list.
    int parentBegin;
    int parentCount;
    int depth;  // the links from the start along the first parents
};

// Nodes are named by their index, as the vectors may move when they grow. Clear makes all earlier
// node numbers meaningless, so lists of nodes must not be used across it.
class Arena {
public:
    void Clear()
    {
        nodes_.clear();
        parents_.clear();
    }
    // The parents must already be in the arena. The first must be the node whose link was just
    // followed, since depth and the walks back to the start use the first parent alone.
    int Add(int id, const int* parents, int count)
    {
        const int depth = count ? nodes_[parents[0]].depth + 1 : 0;
        nodes_.push_back({id, static_cast<int>(parents_.size()), count, depth});
        for (int i = 0; i < count; ++i)
            parents_.push_back(parents[i]);
        return static_cast<int>(nodes_.size()) - 1;
    }
    const Node& operator[](int n) const { return nodes_[n]; }
    int Parent(int n, int i) const { return parents_[nodes_[n].parentBegin + i]; }
    // Gives -1 at a start node, which ends the walks along a path.
    int FirstParent(int n) const { return nodes_[n].parentCount ? Parent(n, 0) : -1; }

    // The distinct potentials n rests on, n included.
    int AncestorCount(int n)
    {
        if (seen_.size() != kPots)
            seen_.assign(kPots, 0);
        // A potential counts as seen when its entry equals the current stamp, so a new count needs
        // no clearing of the array.
        ++stamp_;
        // After the stamp wraps round to 0, old entries could match it again, so the array is
        // wiped and the stamps begin anew at 1.
        if (stamp_ == 0) {
            seen_.assign(kPots, 0);
            stamp_ = 1;
        }
        int count = 0;
        todo_.clear();
        todo_.push_back(n);
        while (!todo_.empty()) {
            const int m = todo_.back();
            todo_.pop_back();
            const int id = nodes_[m].id;
            // Branches that meet again are counted once. A cycle's end has the potential of its
            // start, so a cycle of four links gives 4 and not 5.
            if (seen_[id] == stamp_)
                continue;
            seen_[id] = stamp_;
            ++count;
            for (int i = 0; i < nodes_[m].parentCount; ++i)
                todo_.push_back(Parent(m, i));
        }
        return count;
    }

private:
    std::vector<Node> nodes_;
    std::vector<int> parents_;
    std::vector<unsigned> seen_;
    unsigned stamp_ = 0;
    std::vector<int> todo_;
};

// A set of nodes by potential, in the order they came.
class NodeSet {
public:
    NodeSet() : index_(kPots, -1) {}
    void Clear()
    {
        // Resets only the entries in use, which is cheaper than refilling all 1458 for a small
        // set.
        for (int id : ids_)
            index_[id] = -1;
        ids_.clear();
    }
    bool Has(int id) const { return index_[id] >= 0; }
    int Get(int id) const { return index_[id]; }
    // Adds node n (of potential id) unless the potential is there already.
    bool Add(int id, int n)
    {
        // The first node to reach a potential stays; a later route to it is ignored.
        if (index_[id] >= 0)
            return false;
        index_[id] = n;
        ids_.push_back(id);
        return true;
    }
    int Size() const { return static_cast<int>(ids_.size()); }
    int IdAt(int i) const { return ids_[i]; }
    int NodeAt(int i) const { return index_[ids_[i]]; }
    // Keeps only the potentials other has too (the nodes stay this set's).
    void RetainAll(const NodeSet& other)
    {
        // Compacts the list in place, so the potentials that stay keep their order. The index of a
        // dropped one must go back to -1, or Has would still find it.
        size_t kept = 0;
        for (int id : ids_) {
            if (other.Has(id))
                ids_[kept++] = id;
            else
                index_[id] = -1;
        }
        ids_.resize(kept);
    }
    void CopyFrom(const NodeSet& other)
    {
        // Clearing comes first, so the source must be a different set or nothing would be left to
        // copy.
        Clear();
        for (int id : other.ids_)
            Add(id, other.index_[id]);
    }

private:
    std::vector<int> index_;
    std::vector<int> ids_;
};

// A cell's box, row and column (in that order) and its place in each, and
// the cells of each house: the house table as the chains read it.
struct ChainTables {
    int region[81][3];
    int indexIn[81][3];
    int cells[27][9];
};

const ChainTables& Tables()
{
    static const ChainTables tables = [] {
        ChainTables t{};
        const HouseTable& h = Houses();
        // The house table lists the box last, while the chains look at it first. Both arrays must
        // use the same order, as a region and its index are read together.
        constexpr int order[3] = {2, 0, 1};
        for (int cell = 0; cell < 81; ++cell)
            for (int k = 0; k < 3; ++k) {
                t.region[cell][k] = h.houses[cell][order[k]];
                t.indexIn[cell][k] = h.indexIn[cell][order[k]];
            }
        for (int house = 0; house < 27; ++house)
            for (int i = 0; i < 9; ++i)
                t.cells[house][i] = h.cells[house][i];
        return t;
    }();
    return tables;
}

// The limit grows by turns by 3/2 and 4/3: 4, 6, 8, 12, 16. A complexity of 12 gives length 10,
// which passes 4, 6 and 8 and adds 3 tenths; up to 6 nothing is added.
int LengthTenths(int complexity)
{
    int added = 0;
    int ceil = 4;
    const int length = complexity - 2;
    bool odd = false;
    while (length > ceil) {
        ++added;
        ceil = odd ? ceil * 4 / 3 : ceil * 3 / 2;
        odd = !odd;
    }
    return added;
}

struct Found {
    SeHint hint;
    // The number of hints kept before this one, so that a full tie goes to the earlier hint.
    int order;
};

// Runs one kind of search over a grid and picks the lowest-ranking hint. Cycles and forcing chains
// grow a single path breadth first; the other kinds follow an assumption to all its consequences
// and then look for clashes or for results the branches share. All of them build nodes in the one
// arena, which is cleared for each new start, while the finished hints hold no node numbers and so
// outlive it. The grid is held by reference and must outlive the object.
class Chainer {
public:
    Chainer(const CandidateGrid& grid, SeChainKind kind, const std::atomic<bool>* cancel)
        : grid_(grid), kind_(kind), cancel_(cancel), t_(Tables())
    {
        // Nishio is a dynamic search too, so nishio_ must be tested before dynamic_ wherever the
        // two differ. These flags must be set before BuildLinks, as OffToOn reads dynamic_.
        dynamic_ = kind == SeChainKind::Nishio || kind == SeChainKind::Dynamic;
        nishio_ = kind == SeChainKind::Nishio;
        multiple_ = kind == SeChainKind::Multiple || kind == SeChainKind::Dynamic;
        // In a dynamic search the links change as candidates fall, so only the other kinds can use
        // fixed lists.
        if (!dynamic_)
            BuildLinks();
    }

    // When nothing was found it returns false and leaves best as it was. Otherwise the whole
    // search has run, and the hint that comes first under Before is copied out.
    bool Best(SeHint& best)
    {
        if (kind_ == SeChainKind::CyclesAndChains) {
            // X-links alone, then Y-links alone, then both. Hints from an earlier pass help to cut
            // the later ones short through CouldLead.
            Loops(false, true);
            Loops(true, false);
            Loops(true, true);
        } else {
            MultipleChains();
        }
        if (found_.empty())
            return false;
        const Found* pick = &found_.front();
        for (const Found& f : found_) {
            if (Before(f, *pick))
                pick = &f;
        }
        best = pick->hint;
        return true;
    }

private:
    // Ranks by rating, then complexity, then sortKey, then order of discovery. As no two hints
    // share an order, there is always a definite winner.
    static bool Before(const Found& a, const Found& b)
    {
        if (a.hint.step.tenths != b.hint.step.tenths)
            return a.hint.step.tenths < b.hint.step.tenths;
        if (a.hint.complexity != b.hint.complexity)
            return a.hint.complexity < b.hint.complexity;
        if (a.hint.sortKey != b.hint.sortKey)
            return a.hint.sortKey < b.hint.sortKey;
        return a.order < b.order;
    }

    // A null flag means that the search cannot be cancelled.
    bool Cancelled() const { return cancel_ && cancel_->load(std::memory_order_relaxed); }

    void Keep(SeHint&& hint)
    {
        // A hint is kept only if it removes a candidate, so one that just repeats what the grid
        // already shows is dropped.
        if (hint.step.eliminations.empty())
            return;
        found_.push_back({std::move(hint), static_cast<int>(found_.size())});
        // best_ is an index because a pointer would not survive the growth of found_.
        if (best_ < 0 || Before(found_.back(), found_[best_]))
            best_ = static_cast<int>(found_.size()) - 1;
    }

    // Whether a hint of this base rating, length and kind would come before
    // every hint kept so far: a search that can only find longer chains
    // than that can stop, as none of them would be taken.
    bool CouldLead(int base, int complexity, int sortKey) const
    {
        const int tenths = base + LengthTenths(complexity);
        if (best_ < 0)
            return true;
        const SeHint& best = found_[best_].hint;
        if (tenths != best.step.tenths)
            return tenths < best.step.tenths;
        if (complexity != best.complexity)
            return complexity < best.complexity;
        // Strictly less: a later hint that is equal in all three loses on order, so it is not
        // worth searching for.
        return sortKey < best.sortKey;
    }

    // A search that leaves the grid as it is follows the same links from a
    // potential every time: they are listed once, in the order the rules
    // below give them. offs_[digit-cell] holds the cell's other candidates,
    // then the digit's other places; ons_ the cell's other candidate (when
    // two are left), then the houses' other places (when two are left).
    void BuildLinks()
    {
        // There is one entry for each cell and digit, at id >> 1, so both states of a candidate
        // share it. Filled cells keep empty lists.
        links_.assign(81 * 9, Links{});
        for (int cell = 0; cell < 81; ++cell) {
            if (grid_.Digit(cell) != 0)
                continue;
            for (unsigned c = grid_.Candidates(cell); c; c &= c - 1) {
                const int digit = Lowest(c) + 1;
                Links& l = links_[cell * 9 + digit - 1];
                std::vector<int> out;
                const int on = arena_.Add(PotId(cell, digit, true), nullptr, 0);
                // The arena serves as scratch space here. The lists store potentials and not
                // nodes, which is why it can be cleared at the end.
                OnToOff(grid_, on, true, out);
                l.cellOffs = 0;
                for (int n : out) {
                    l.offs.push_back(arena_[n].id);
                    // The cell's own candidates come first in the list, so a count is enough to
                    // skip them. For digit 5 in a cell of {2,5,8}, cellOffs is 2 and the other
                    // places of 5 start at entry 2.
                    if (PotCell(arena_[n].id) == cell)
                        ++l.cellOffs;
                }
                const int off = arena_.Add(PotId(cell, digit, false), nullptr, 0);
                // The Y and X links are listed separately so that a search can take either or
                // both. The set passed is not read here, since these lists are built only when
                // dynamic_ is false.
                OffToOn(grid_, off, true, false, set_[1], out);
                for (int n : out)
                    l.onsY.push_back(arena_[n].id);
                OffToOn(grid_, off, false, true, set_[1], out);
                for (int n : out)
                    l.onsX.push_back(arena_[n].id);
            }
        }
        arena_.Clear();
        haveLinks_ = true;
    }

    // The counterpart of OnToOff with fixed lists: it makes a new node under n for each listed
    // potential. Without y it starts past the cell's own candidates.
    void LinkedOffs(int n, bool y, std::vector<int>& out)
    {
        out.clear();
        const int id = arena_[n].id;
        const Links& l = links_[id >> 1];
        for (size_t i = y ? 0 : l.cellOffs; i < l.offs.size(); ++i)
            out.push_back(arena_.Add(l.offs[i], &n, 1));
    }

    // Gives the cell's link before those of the houses, the same order in which OffToOn produces
    // them.
    void LinkedOns(int n, bool y, bool x, std::vector<int>& out)
    {
        out.clear();
        const int id = arena_[n].id;
        const Links& l = links_[id >> 1];
        if (y)
            for (int on : l.onsY)
                out.push_back(arena_.Add(on, &n, 1));
        if (x)
            for (int on : l.onsX) {
                bool again = false;
                for (int m : out)
                    again = again || arena_[m].id == on;
                if (!again)
                    out.push_back(arena_.Add(on, &n, 1));
            }
    }

    // The nodes that are off when potential node n is on, in order: the
    // cell's other candidates (with y), then the digit's other places in
    // the box, the row and the column.
    void OnToOff(const CandidateGrid& g, int n, bool y, std::vector<int>& out)
    {
        out.clear();
        const int id = arena_[n].id;
        const int cell = PotCell(id);
        const int digit = PotDigit(id);
        // Starts a new round for AddOnce. A cell that shares both a box and a line with this one
        // is met twice below but must give one node.
        ++mark_;
        if (y) {
            for (unsigned c = g.Candidates(cell); c; c &= c - 1) {
                const int other = Lowest(c) + 1;
                if (other != digit)
                    AddOnce(PotId(cell, other, false), &n, 1, out);
            }
        }
        for (int k = 0; k < 3; ++k) {
            const int house = t_.region[cell][k];
            for (unsigned p = g.Places(house, digit); p; p &= p - 1) {
                const int other = t_.cells[house][Lowest(p)];
                if (other != cell)
                    AddOnce(PotId(other, digit, false), &n, 1, out);
            }
        }
    }

    // The nodes that are on when potential node n is off: the cell's other
    // candidate when it has two (with y), the digit's other place in a
    // house that has two (with x). In a dynamic search a node also rests on
    // the candidates the search has taken out of the cell or the house.
    void OffToOn(const CandidateGrid& g, int n, bool y, bool x, const NodeSet& offs, std::vector<int>& out)
    {
        out.clear();
        const int id = arena_[n].id;
        const int cell = PotCell(id);
        const int digit = PotDigit(id);
        ++mark_;
        // Room enough: of nine candidates or places two remain, so at most seven are gone, and
        // with n that makes 8.
        int parents[16];
        if (y) {
            const unsigned cands = g.Candidates(cell);
            // The candidate of n must still be in g here, since it is one of the two counted. With
            // {3,7} left and 3 off, 7 is on.
            if (Count(cands) == 2) {
                const int other = Lowest(cands & ~DigitBit(digit)) + 1;
                int count = 0;
                parents[count++] = n;
                if (dynamic_) {
                    // These candidates were in the starting grid but have fallen during the
                    // search. The conclusion holds only because they are off, so their nodes
                    // become parents and count towards the length.
                    for (unsigned gone = grid_.Candidates(cell) & ~cands; gone; gone &= gone - 1) {
                        const int off = offs.Get(PotId(cell, Lowest(gone) + 1, false));
                        if (off >= 0)
                            parents[count++] = off;
                    }
                }
                AddOnce(PotId(cell, other, true), parents, count, out);
            }
        }
        if (x) {
            for (int k = 0; k < 3; ++k) {
                const int house = t_.region[cell][k];
                const unsigned places = g.Places(house, digit);
                if (Count(places) != 2)
                    continue;
                // Masks out this cell's own position in the house, which leaves the bit of the
                // other place.
                const int other = t_.cells[house][Lowest(places & ~(1u << t_.indexIn[cell][k]))];
                int count = 0;
                parents[count++] = n;
                if (dynamic_) {
                    for (unsigned gone = grid_.Places(house, digit) & ~places; gone; gone &= gone - 1) {
                        const int off = offs.Get(PotId(t_.cells[house][Lowest(gone)], digit, false));
                        if (off >= 0 && count < 16)
                            parents[count++] = off;
                    }
                }
                AddOnce(PotId(other, digit, true), parents, count, out);
            }
        }
    }

    void AddOnce(int id, const int* parents, int count, std::vector<int>& out)
    {
        if (markOf_.size() != kPots)
            markOf_.assign(kPots, 0);
        // An entry equal to mark_ means that the potential was already added in this round, so the
        // first route to it is the one that stays.
        if (markOf_[id] == mark_)
            return;
        markOf_[id] = mark_;
        out.push_back(arena_.Add(id, parents, count));
    }

    // Whether potential id is on node n's path back to its start.
    bool OnPath(int n, int id) const
    {
        // Starts at the parent, so n itself is not compared.
        for (int m = arena_.FirstParent(n); m >= 0; m = arena_.FirstParent(m))
            if (arena_[m].id == id)
                return true;
        return false;
    }

    // ----- cycles and forcing chains of one start -----

    void Loops(bool y, bool x)
    {
        // A cell with fewer than two candidates has nothing to decide and is not used as a start.
        for (int cell = 0; cell < 81; ++cell) {
            if (grid_.Digit(cell) != 0 || Count(grid_.Candidates(cell)) < 2)
                continue;
            for (unsigned c = grid_.Candidates(cell); c; c &= c - 1)
                Unary(cell, Lowest(c) + 1, y, x);
        }
    }

    void Unary(int cell, int digit, bool y, bool x)
    {
        if (Count(grid_.Candidates(cell)) > 2 && !x)
            return;  // a y-cycle starts only in a cell of two candidates
        // The node numbers in cycles_ and chains_ belong to one start only, so both lists are
        // emptied along with the arena.
        arena_.Clear();
        const int start = arena_.Add(PotId(cell, digit, true), nullptr, 0);
        cycles_.clear();
        Cycles(start, y, x);
        for (int end : cycles_)
            CycleHint(end, y, x);
        // Forcing chains are looked for only when X-links are allowed; a Y-only pass ends with its
        // cycles.
        if (!x)
            return;
        chains_.clear();
        ForcingChains(start, y);
        // The second search assumes the digit off. If it leads back to the digit being on, the
        // digit is placed, while the first search can only remove it.
        const int startOff = arena_.Add(PotId(cell, digit, false), nullptr, 0);
        ForcingChains(startOff, y);
        for (int target : chains_)
            ForcingChainHint(target, y, x);
    }

    // The ids an on potential turns off and an off one turns on, from the
    // lists of the grid as it is.
    const int* OffIds(int id, bool y, const int*& end) const
    {
        const Links& l = links_[id >> 1];
        end = l.offs.data() + l.offs.size();
        return l.offs.data() + (y ? 0 : l.cellOffs);
    }

    void OnIds(int id, bool y, bool x, std::vector<int>& out) const
    {
        out.clear();
        const Links& l = links_[id >> 1];
        if (y)
            out = l.onsY;
        if (x)
            for (int on : l.onsX)
                if (std::find(out.begin(), out.end(), on) == out.end())
                    out.push_back(on);
    }

    // A breadth-first search in levels: the on nodes give off nodes, and those give the next on
    // nodes. On potentials are expanded once, but an off one may be reached along several paths,
    // barred only from appearing twice on the same path.
    void Cycles(int start, bool y, bool x)
    {
        NodeSet& ons = set_[0];
        ons.Clear();
        ons.Add(arena_[start].id, start);
        std::vector<int>& pendingOn = pendingOn_;
        std::vector<int>& pendingOff = pendingOff_;
        std::vector<int>& ids = ids_;
        // The buffers are shared by the searches and may still hold nodes from one that returned
        // early, so they are reset here.
        pendingOn.assign(1, start);
        pendingOff.clear();
        const int source = arena_[start].id;
        // This base and sortKey must match those CycleHint assigns, or the early exit could cut
        // off a cycle that would have won.
        const int base = x && y ? 70 : 65;
        const int sortKey = x && y ? 4 : y ? 3 : 2;
        int length = 0;
        while (!pendingOn.empty() || !pendingOff.empty()) {
            ++length;
            for (size_t i = 0; i < pendingOn.size(); ++i) {
                int p = pendingOn[i];
                // A cycle through p rests on at least the nodes from the start to p, which is
                // depth + 1. Nodes come in rising depth, so when this one cannot lead, none after
                // it can.
                if (!CouldLead(base, arena_[p].depth + 1, sortKey))
                    return;
                const int* end = nullptr;
                for (const int* off = OffIds(arena_[p].id, y, end); off != end; ++off)
                    if (!OnPath(p, *off))
                        pendingOff.push_back(arena_.Add(*off, &p, 1));
            }
            pendingOn.clear();
            ++length;
            for (size_t i = 0; i < pendingOff.size(); ++i) {
                int p = pendingOff[i];
                if (!CouldLead(base, arena_[p].depth + 1, sortKey))
                    return;
                OnIds(arena_[p].id, y, x, ids);
                for (int on : ids) {
                    // length counts the links so far. Coming back to the source after 2 links just
                    // retraces the first link, so 4 is the shortest cycle.
                    const bool closes = length >= 4 && on == source;
                    if (!closes && ons.Has(on))
                        continue;
                    const int n = arena_.Add(on, &p, 1);
                    if (closes)
                        cycles_.push_back(n);
                    // The source has been in ons from the beginning, so a closing node is recorded
                    // above but not followed further.
                    if (ons.Add(on, n))
                        pendingOn.push_back(n);
                }
            }
            pendingOff.clear();
        }
    }

    // Searches breadth first from one state of a candidate for the opposite state. Both sets keep
    // the first arrival at each potential, so the first hit is also a shortest chain.
    void ForcingChains(int start, bool y)
    {
        NodeSet& ons = set_[0];
        NodeSet& offs = set_[1];
        ons.Clear();
        offs.Clear();
        std::vector<int>& pendingOn = pendingOn_;
        std::vector<int>& pendingOff = pendingOff_;
        std::vector<int>& ids = ids_;
        pendingOn.clear();
        pendingOff.clear();
        if (PotOn(arena_[start].id)) {
            ons.Add(arena_[start].id, start);
            pendingOn.push_back(start);
        } else {
            offs.Add(arena_[start].id, start);
            pendingOff.push_back(start);
        }
        const int source = arena_[start].id;
        // These values must agree with the ones ForcingChainHint uses when x is true, as CouldLead
        // compares them with finished hints.
        const int base = y ? 70 : 66;
        const int sortKey = y ? 4 : 2;
        // A start leads to its own opposite at most once: the first time ends
        // the search, as does a depth at which the chain could not be taken.
        while (!pendingOn.empty() || !pendingOff.empty()) {
            for (size_t i = 0; i < pendingOn.size(); ++i) {
                int p = pendingOn[i];
                // Reaching the opposite state takes at least one node beyond p, so the lower bound
                // is the depth plus 2: at depth 3 the chain has 5 nodes or more.
                if (!CouldLead(base, arena_[p].depth + 2, sortKey))
                    return;
                const int* end = nullptr;
                for (const int* off = OffIds(arena_[p].id, y, end); off != end; ++off) {
                    // Flipping the lowest bit turns the source's id into its opposite, which is
                    // the target.
                    if ((*off ^ 1) == source) {
                        AddChain(arena_.Add(*off, &p, 1));
                        return;
                    }
                    if (!offs.Has(*off))
                        pendingOff.push_back(arena_.Add(*off, &p, 1)), offs.Add(*off, pendingOff.back());
                }
            }
            pendingOn.clear();
            for (size_t i = 0; i < pendingOff.size(); ++i) {
                int p = pendingOff[i];
                if (!CouldLead(base, arena_[p].depth + 2, sortKey))
                    return;
                OnIds(arena_[p].id, y, true, ids);
                for (int on : ids) {
                    if ((on ^ 1) == source) {
                        AddChain(arena_.Add(on, &p, 1));
                        return;
                    }
                    if (!ons.Has(on))
                        pendingOn.push_back(arena_.Add(on, &p, 1)), ons.Add(on, pendingOn.back());
                }
            }
            pendingOff.clear();
        }
    }

    void AddChain(int n)
    {
        // Compares potentials and not node numbers, so two routes to one conclusion give one hint.
        for (int c : chains_)
            if (arena_[c].id == arena_[n].id)
                return;
        chains_.push_back(n);
    }

    void CycleHint(int end, bool y, bool x)
    {
        // The candidates that see a node of the cycle where it is on and
        // another where it is off, both of their own digit.
        bool inCycle[81] = {};
        // Stops before the start node, which has no parent. Its cell is still covered, because the
        // end node carries the same potential.
        for (int p = end; arena_[p].parentCount; p = arena_.FirstParent(p))
            inCycle[PotCell(arena_[p].id)] = true;
        std::vector<std::uint8_t> forward(kPots, 0);
        std::vector<std::uint8_t> backward(kPots, 0);
        // Marks the candidates seen by on nodes and by off nodes separately. A cycle holds in one
        // of two ways, and in the second the states are swapped, so a candidate marked in both
        // arrays falls either way.
        for (int p = end; arena_[p].parentCount; p = arena_.FirstParent(p)) {
            const int id = arena_[p].id;
            const int digit = PotDigit(id);
            for (int other : SePeers(PotCell(id))) {
                if (inCycle[other] || !grid_.Has(other, digit))
                    continue;
                (PotOn(id) ? forward : backward)[PotId(other, digit, false)] = 1;
            }
        }
        SeHint hint;
        // Walking the grid and not the cycle gives the eliminations in cell and digit order,
        // wherever the cycle started.
        for (int cell = 0; cell < 81; ++cell)
            for (int digit = 1; digit <= 9; ++digit) {
                const int id = PotId(cell, digit, false);
                if (forward[id] && backward[id])
                    hint.step.eliminations.push_back({cell, digit});
            }
        hint.complexity = arena_.AncestorCount(end);
        hint.step.tenths = (x && y ? 70 : 65) + LengthTenths(hint.complexity);
        hint.step.name = x && y ? "Bidirectional Cycle" : y ? "Bidirectional Y-Cycle" : "Bidirectional X-Cycle";
        hint.sortKey = x && y ? 4 : y ? 3 : 2;
        Keep(std::move(hint));
    }

    void ForcingChainHint(int target, bool y, bool x)
    {
        const int id = arena_[target].id;
        const int cell = PotCell(id);
        const int digit = PotDigit(id);
        SeHint hint;
        // A target that is on fills the cell, so the cell's other candidates are listed as
        // eliminations. Without them Keep would drop the hint.
        if (PotOn(id)) {
            for (unsigned c = grid_.Candidates(cell) & ~DigitBit(digit); c; c &= c - 1)
                hint.step.eliminations.push_back({cell, Lowest(c) + 1});
            hint.step.placement = {cell, digit};
        } else {
            hint.step.eliminations.push_back({cell, digit});
        }
        hint.complexity = arena_.AncestorCount(target);
        hint.step.tenths = (x && y ? 70 : 66) + LengthTenths(hint.complexity);
        // Six potentials mean five links, the length that has a name of its own among the
        // X-chains.
        hint.step.name = x && y ? "Forcing Chain" : y ? "Forcing Y-Chain" : hint.complexity == 6 ? "Turbot Fish" : "Forcing X-Chain";
        hint.sortKey = x && y ? 4 : y ? 3 : 2;
        Keep(std::move(hint));
    }

    // ----- forcing chains of several branches -----

    // Follows the potentials of ons and offs to all their consequences.
    // Returns false with the pair of nodes (on, off) of one potential when
    // the assumption leads to both states of it.
    bool Chaining(NodeSet& ons, NodeSet& offs, int& absurdOn, int& absurdOff)
    {
        // Each run starts again from the untouched grid, so eliminations made under one assumption
        // do not leak into the next.
        work_ = grid_;
        std::vector<int> pendingOn;
        std::vector<int> pendingOff;
        for (int i = 0; i < ons.Size(); ++i)
            pendingOn.push_back(ons.NodeAt(i));
        for (int i = 0; i < offs.Size(); ++i)
            pendingOff.push_back(offs.NodeAt(i));
        // The lists are read through moving positions and are not shortened, so nodes can be
        // appended during the walk.
        size_t onAt = 0;
        size_t offAt = 0;
        std::vector<int>& next = next_;
        // Nishio follows a single digit, so it goes without the links inside a cell.
        const bool links = !nishio_;
        while (onAt < pendingOn.size() || offAt < pendingOff.size()) {
            if (onAt < pendingOn.size()) {
                const int p = pendingOn[onAt++];
                if (haveLinks_)
                    LinkedOffs(p, links, next);
                else
                    OnToOff(work_, p, links, next);
                for (int off : next) {
                    const int id = arena_[off].id;
                    // The new potential's opposite is already known, so the assumption proves
                    // both. The two nodes are handed back so that the caller can count what each
                    // rests on.
                    if (ons.Has(id ^ 1)) {
                        absurdOn = ons.Get(id ^ 1);
                        absurdOff = off;
                        return false;
                    }
                    if (offs.Add(id, off))
                        pendingOff.push_back(off);
                }
            } else {
                const int p = pendingOff[offAt++];
                if (haveLinks_)
                    LinkedOns(p, links, true, next);
                else
                    OffToOn(work_, p, links, true, offs, next);
                // Must come after OffToOn, which needs the candidate still in place to find two
                // left. Once it is gone, other cells and houses may drop to two and give links
                // that the starting grid did not have.
                if (dynamic_)
                    work_.Eliminate(PotCell(arena_[p].id), PotDigit(arena_[p].id));
                for (int on : next) {
                    const int id = arena_[on].id;
                    if (offs.Has(id ^ 1)) {
                        absurdOn = on;
                        absurdOff = offs.Get(id ^ 1);
                        return false;
                    }
                    if (ons.Add(id, on))
                        pendingOn.push_back(on);
                }
            }
        }
        return true;
    }

    // The pool holds pointers so that references to sets stay valid while it grows. A set comes
    // back with its old contents, so callers must clear it or copy over it.
    NodeSet& Pooled(int i)
    {
        while (static_cast<int>(pool_.size()) <= i)
            pool_.emplace_back(new NodeSet());
        return *pool_[i];
    }

    // Builds a hint for a conclusion that rests on several end nodes at once. It lists the
    // eliminations only; for a target that is on, the caller adds the placement.
    SeHint BranchHint(int targetId, const std::vector<int>& ends, int tenthsBase, const char* name, int sortKey)
    {
        SeHint hint;
        const int cell = PotCell(targetId);
        const int digit = PotDigit(targetId);
        if (PotOn(targetId)) {
            for (unsigned c = grid_.Candidates(cell) & ~DigitBit(digit); c; c &= c - 1)
                hint.step.eliminations.push_back({cell, Lowest(c) + 1});
        } else {
            hint.step.eliminations.push_back({cell, digit});
        }
        int complexity = 0;
        // Each branch is counted on its own, so a node shared by two branches counts twice.
        // Branches of 5, 7 and 6 give 18, which adds 4 tenths: a base of 80 becomes 84.
        for (int end : ends)
            complexity += arena_.AncestorCount(end);
        hint.complexity = complexity;
        hint.step.tenths = tenthsBase + LengthTenths(complexity);
        hint.step.name = name;
        hint.sortKey = sortKey;
        return hint;
    }

    const char* Prefixed(const char* plain, const char* dynamicName) const { return dynamic_ ? dynamicName : plain; }

    // The order of the tests matters, as a Nishio search has dynamic_ set as well.
    int BaseTenths() const { return nishio_ ? 75 : dynamic_ ? 85 : 80; }

    void MultipleChains()
    {
        // The cancel flag is read between cells. After a cancel the hints found so far remain, and
        // Best still picks from them.
        for (int cell = 0; cell < 81 && !Cancelled(); ++cell) {
            if (grid_.Digit(cell) != 0)
                continue;
            const int cardinality = Count(grid_.Candidates(cell));
            // Cells of two candidates are used as starts in the dynamic kinds only.
            if (cardinality > 2 || (cardinality > 1 && dynamic_))
                CellChains(cell, cardinality);
        }
    }

    // Assumes each candidate of the cell in turn and keeps all their consequence sets, then
    // reports what holds under every one of them. The same runs also feed the contradiction,
    // double and region hints.
    void CellChains(int cell, int cardinality)
    {
        arena_.Clear();
        // Hands out pool sets in turn. It only grows within a cell, because the sets of earlier
        // digits are still needed when the branches are compared at the end.
        int slot = 0;
        NodeSet& cellOn = Pooled(slot++);
        NodeSet& cellOff = Pooled(slot++);
        int values[9];
        int valueCount = 0;
        NodeSet* valueOn[9];
        NodeSet* valueOff[9];
        for (unsigned c = grid_.Candidates(cell); c; c &= c - 1) {
            const int digit = Lowest(c) + 1;
            NodeSet& onToOn = Pooled(slot++);
            NodeSet& onToOff = Pooled(slot++);
            onToOn.Clear();
            onToOff.Clear();
            const bool doDouble = cardinality >= 3 && !nishio_ && dynamic_;
            const bool doContradiction = dynamic_ || nishio_;
            Binary(cell, digit, onToOn, onToOff, doDouble, doContradiction, slot);
            if (!nishio_)
                RegionChains(cell, digit, onToOn, onToOff, slot);
            values[valueCount] = digit;
            valueOn[valueCount] = &onToOn;
            valueOff[valueCount] = &onToOff;
            // The first digit seeds the common sets and the later ones narrow them, so what
            // remains was reached from each candidate.
            if (valueCount == 0) {
                cellOn.CopyFrom(onToOn);
                cellOff.CopyFrom(onToOff);
            } else {
                cellOn.RetainAll(onToOn);
                cellOff.RetainAll(onToOff);
            }
            ++valueCount;
        }
        // Sharing between branches is used for two candidates, or for more when the kind allows
        // multiple chains; Nishio looks at contradictions alone.
        if (nishio_ || !(cardinality == 2 || (multiple_ && cardinality > 2)))
            return;
        for (int pass = 0; pass < 2; ++pass) {
            NodeSet& common = pass == 0 ? cellOn : cellOff;
            for (int i = 0; i < common.Size(); ++i) {
                const int id = common.IdAt(i);
                std::vector<int> ends;
                // An id left in common is present in each of these sets, so Get finds a node and
                // not -1.
                for (int v = 0; v < valueCount; ++v)
                    ends.push_back((pass == 0 ? valueOn[v] : valueOff[v])->Get(id));
                SeHint hint = BranchHint(id, ends, BaseTenths(), Prefixed("Cell Forcing Chains", "Dynamic Cell Forcing Chains"), 5);
                if (PotOn(id))
                    hint.step.placement = {PotCell(id), PotDigit(id)};
                Keep(std::move(hint));
            }
        }
        (void)values;
    }

    // Tries a candidate both on and off. The two on sets are filled for the caller, while the off
    // sets serve only the comparison here. Since slot is a reference, the caller's later sets do
    // not overlap these.
    void Binary(int cell, int digit, NodeSet& onToOn, NodeSet& onToOff, bool doDouble, bool doContradiction, int& slot)
    {
        NodeSet& offToOn = Pooled(slot++);
        NodeSet& offToOff = Pooled(slot++);
        offToOn.Clear();
        offToOff.Clear();
        const int on = arena_.Add(PotId(cell, digit, true), nullptr, 0);
        onToOn.Add(arena_[on].id, on);
        int absurdOn = -1;
        int absurdOff = -1;
        if (!Chaining(onToOn, onToOff, absurdOn, absurdOff) && doContradiction) {
            // Assuming the digit on led to a clash, so the target is its off state. The complexity
            // sums what both clashing nodes rest on.
            SeHint hint = BranchHint(PotId(cell, digit, false), {absurdOn, absurdOff}, BaseTenths(),
                                     nishio_ ? "Nishio Forcing Chains" : "Dynamic Contradiction Forcing Chains", 7);
            Keep(std::move(hint));
        }
        const int off = arena_.Add(PotId(cell, digit, false), nullptr, 0);
        offToOff.Add(arena_[off].id, off);
        if (!Chaining(offToOn, offToOff, absurdOn, absurdOff) && doContradiction) {
            SeHint hint = BranchHint(PotId(cell, digit, true), {absurdOn, absurdOff}, BaseTenths(),
                                     nishio_ ? "Nishio Forcing Chains" : "Dynamic Contradiction Forcing Chains", 7);
            // Assuming the digit off failed, so it must be placed here.
            hint.step.placement = {cell, digit};
            Keep(std::move(hint));
        }
        if (!doDouble)
            return;
        // The candidate is either on or off, so whatever follows from both cases is true.
        for (int i = 0; i < onToOn.Size(); ++i) {
            const int id = onToOn.IdAt(i);
            if (!offToOn.Has(id))
                continue;
            SeHint hint = BranchHint(id, {onToOn.NodeAt(i), offToOn.Get(id)}, BaseTenths(), "Dynamic Double Forcing Chains", 1);
            hint.step.placement = {PotCell(id), PotDigit(id)};
            Keep(std::move(hint));
        }
        for (int i = 0; i < onToOff.Size(); ++i) {
            const int id = onToOff.IdAt(i);
            if (!offToOff.Has(id))
                continue;
            Keep(BranchHint(id, {onToOff.NodeAt(i), offToOff.Get(id)}, BaseTenths(), "Dynamic Double Forcing Chains", 1));
        }
    }

    // Does for the places of a digit in a house what CellChains does for the digits of a cell.
    // Here slot is a copy, so the sets used are free again for the next digit; the hints are
    // finished by then.
    void RegionChains(int cell, int digit, NodeSet& onToOn, NodeSet& onToOff, int slot)
    {
        for (int k = 0; k < 3; ++k) {
            const int house = t_.region[cell][k];
            const unsigned places = grid_.Places(house, digit);
            const int cardinality = Count(places);
            if (!(cardinality == 2 || (multiple_ && cardinality > 2)))
                continue;
            // Only the first place of the digit in the house goes on, so the other places do not
            // repeat the work. The sets already computed for this cell then serve as the first
            // branch.
            if (t_.cells[house][Lowest(places)] != cell)
                continue;
            // Each house starts again from the same slot, as the sets of the previous one are no
            // longer needed.
            int local = slot;
            NodeSet& regionOn = Pooled(local++);
            NodeSet& regionOff = Pooled(local++);
            NodeSet* posOn[9];
            NodeSet* posOff[9];
            int count = 0;
            for (unsigned p = places; p; p &= p - 1) {
                const int other = t_.cells[house][Lowest(p)];
                if (other == cell) {
                    posOn[count] = &onToOn;
                    posOff[count] = &onToOff;
                    // This branch runs first, because cell is the lowest place. It must, since the
                    // common sets still hold old contents until this copy replaces them.
                    regionOn.CopyFrom(onToOn);
                    regionOff.CopyFrom(onToOff);
                } else {
                    NodeSet& otherOn = Pooled(local++);
                    NodeSet& otherOff = Pooled(local++);
                    otherOn.Clear();
                    otherOff.Clear();
                    const int start = arena_.Add(PotId(other, digit, true), nullptr, 0);
                    otherOn.Add(arena_[start].id, start);
                    int a = -1;
                    int b = -1;
                    // The result is not used: a clash yields no hint of its own here, and the sets
                    // reached are compared either way.
                    Chaining(otherOn, otherOff, a, b);
                    posOn[count] = &otherOn;
                    posOff[count] = &otherOff;
                    regionOn.RetainAll(otherOn);
                    regionOff.RetainAll(otherOff);
                }
                ++count;
            }
            for (int pass = 0; pass < 2; ++pass) {
                NodeSet& common = pass == 0 ? regionOn : regionOff;
                for (int i = 0; i < common.Size(); ++i) {
                    const int id = common.IdAt(i);
                    std::vector<int> ends;
                    for (int j = 0; j < count; ++j)
                        ends.push_back((pass == 0 ? posOn[j] : posOff[j])->Get(id));
                    SeHint hint = BranchHint(id, ends, BaseTenths(), Prefixed("Region Forcing Chains", "Dynamic Region Forcing Chains"), 6);
                    if (PotOn(id))
                        hint.step.placement = {PotCell(id), PotDigit(id)};
                    Keep(std::move(hint));
                }
            }
        }
    }

    const CandidateGrid& grid_;
    SeChainKind kind_;
    const std::atomic<bool>* cancel_;
    const ChainTables& t_;
    bool dynamic_ = false;
    bool nishio_ = false;
    bool multiple_ = false;
    Arena arena_;
    // The on and off sets of the single-start searches, cleared at the start of each search.
    NodeSet set_[2];
    std::vector<std::unique_ptr<NodeSet>> pool_;
    std::vector<int> cycles_;
    std::vector<int> chains_;
    std::vector<int> next_;
    std::vector<unsigned> markOf_;
    unsigned mark_ = 0;
    // The grid that a dynamic run eliminates from; Chaining refills it from grid_ each time.
    CandidateGrid work_;
    std::vector<Found> found_;
    // The index in found_ of the leading hint, or -1 while there is none.
    int best_ = -1;
    struct Links {
        std::vector<int> offs;
        // How many entries at the front of offs lie in the same cell.
        size_t cellOffs = 0;
        std::vector<int> onsY;
        std::vector<int> onsX;
    };
    std::vector<Links> links_;
    // Chaining uses the fixed lists when this is set, and otherwise derives the links from work_.
    bool haveLinks_ = false;
    // Members and not locals, so the many short searches can reuse their memory.
    std::vector<int> pendingOn_;
    std::vector<int> pendingOff_;
    std::vector<int> ids_;
};

}  // namespace

bool SeChaining(const CandidateGrid& grid, SeChainKind kind, SeHint& hint, const std::atomic<bool>* cancel)
{
    // A new object for each call, so no hints or links carry over from another grid. If nothing is
    // found, hint keeps its previous value.
    Chainer chainer(grid, kind, cancel);
    return chainer.Best(hint);
}
