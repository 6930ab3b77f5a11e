// The Sudoku Explainer path's singles, direct techniques, intersections,
// naked and hidden sets, fish and wings, each in its own scan order.
#include <cstdint>

#include "logic/Houses.h"
#include "logic/SeTechniques.h"

namespace {

// Lookup arrays copied out of the house table so the scans use plain indexing. Houses run from 0
// to 26 and cells from 0 to 80. A house and a position in it (0 to 8) give a cell, and the bits of
// the place masks are those same positions.
struct Tables {
    int peers[81][20];
    bool member[27][81];
    bool crosses[27][27];
    int cells[27][9];
};

// Starts from a zeroed struct, so only the true entries need setting. The membership grid must be
// filled before the crossing grid, which is derived from it.
Tables MakeTables()
{
    Tables t{};
    const HouseTable& houses = Houses();
    for (int house = 0; house < 27; ++house)
        for (int cell : houses.cells[house])
            t.member[house][cell] = true;
    // Two houses cross when at least one cell of a is also a member of b. A house therefore
    // crosses itself, and callers that want a different house have to test for that.
    for (int a = 0; a < 27; ++a)
        for (int b = 0; b < 27; ++b)
            for (int cell : houses.cells[a])
                t.crosses[a][b] = t.crosses[a][b] || t.member[b][cell];
    for (int house = 0; house < 27; ++house)
        for (int i = 0; i < 9; ++i)
            t.cells[house][i] = houses.cells[house][i];
    // Peers are gathered house by house, and seen drops a cell that shares two houses with this
    // one. The first house gives 8 peers and the two lines add 6 each, which fills the 20 entries
    // exactly.
    for (int cell = 0; cell < 81; ++cell) {
        int n = 0;
        bool seen[81] = {};
        // Marking the cell itself first keeps it out of its own peer list.
        seen[cell] = true;
        // This order fixes the order of the peers, and so which wing SeXYWing comes to first when
        // several exist.
        const int order[3] = {houses.houses[cell][2], houses.houses[cell][0], houses.houses[cell][1]};
        for (int house : order)
            for (int other : houses.cells[house])
                if (!seen[other]) {
                    seen[other] = true;
                    t.peers[cell][n++] = other;
                }
    }
    return t;
}

const Tables& TheTables()
{
    // A function-local static is built on the first call, so the tables exist by the time the
    // reference below is bound to them.
    static const Tables tables = MakeTables();
    return tables;
}

// Read once at start-up, so the scans below index a plain table.
const Tables& kTables = TheTables();

int Count(unsigned mask) { return SeCount(mask); }

// The masks of nine bits with degree bits set, in rising order (the order
// the sets and fish are tried in).
struct Combinations {
    std::vector<unsigned> of[10];
    Combinations()
    {
        // Counting upwards leaves each list sorted. The list for two bits starts 3, 5, 6, 9 and
        // holds 36 masks.
        for (unsigned mask = 0; mask < 512; ++mask)
            of[SeCount(mask)].push_back(mask);
    }
};

const std::vector<unsigned>& MasksOf(int degree)
{
    static const Combinations combinations;
    return combinations.of[degree];
}
// The position of the lowest set bit. The builtin is undefined for 0, so callers must have made
// sure that the mask is not empty.
int Lowest(unsigned mask) { return __builtin_ctz(mask); }
int CellAt(int house, int index) { return kTables.cells[house][index]; }

// Assigning a fresh hint first drops any placement or eliminations left from earlier use, so
// callers fill those in after this call. The rating is held in tenths: 17 stands for 1.7.
void Start(SeHint& hint, int tenths, const char* name)
{
    hint = SeHint();
    hint.step.tenths = tenths;
    hint.step.name = name;
}

// The houses of one kind: 0 boxes, 1 rows, 2 columns.
int HouseOf(int kind, int i)
{
    return kind == 0 ? SeBox(i) : kind == 1 ? SeRow(i) : SeColumn(i);
}

bool Crosses(int a, int b) { return kTables.crosses[a][b]; }

// The eliminations of digit from the cells of line outside box (or the
// other way round): what an intersection of the two removes.
void LockedEliminations(const CandidateGrid& grid, int first, int second, int digit, std::vector<CellDigit>& out)
{
    // The house first is the one whose places are locked. Its own cells are skipped, as the digit
    // has to stay in one of them.
    for (int cell : kTables.cells[second])
        if (!kTables.member[first][cell] && grid.Has(cell, digit))
            out.push_back({cell, digit});
}

}  // namespace

// Returns a reference to the whole array, not a pointer, so that callers can loop over it with a
// range for. The cell must be from 0 to 80.
const int (&SePeers(int cell))[20] { return kTables.peers[cell]; }

bool SeInHouse(int house, int cell) { return kTables.member[house][cell]; }

int SeEmptyCells(const CandidateGrid& grid, int house) { return 9 - Count(grid.Placed(house)); }

// Goes through the houses twice, so a last empty cell anywhere is given before a hidden single
// that would come earlier in house order.
bool SeHiddenSingle(const CandidateGrid& grid, SeHint& hint)
{
    // A house's last empty cell first, then the other hidden singles; boxes,
    // then columns, then rows.
    static const int kinds[3] = {0, 2, 1};
    for (int alone = 1; alone >= 0; --alone) {
        for (int kind : kinds) {
            for (int i = 0; i < 9; ++i) {
                const int house = HouseOf(kind, i);
                for (int digit = 1; digit <= 9; ++digit) {
                    const unsigned places = grid.Places(house, digit);
                    // A digit with no place or with several is passed over, which also guarantees
                    // a non-empty mask for Lowest below.
                    if (Count(places) != 1)
                        continue;
                    const bool isAlone = SeEmptyCells(grid, house) == 1;
                    if (isAlone != (alone == 1))
                        continue;
                    Start(hint, isAlone ? 10 : kind == 0 ? 12 : 15, "Hidden Single");
                    // The set bit is a position in the house: places of 16 has bit 4 set, so the
                    // digit goes into the house's fifth cell.
                    hint.step.placement = {CellAt(house, Lowest(places)), digit};
                    return true;
                }
            }
        }
    }
    return false;
}

namespace {

// Pointing (box then line) and claiming (line then box): the pairs of house
// kinds in their scan order.
struct KindPair {
    int first;
    int second;
};
// The numbers are the kinds HouseOf takes. A first kind of 0 means pointing, which is how the
// callbacks choose rating and name, and the order of the pairs decides which pattern is reported
// first.
constexpr KindPair kLockingPairs[4] = {{0, 2}, {0, 1}, {2, 0}, {1, 0}};

// Calls found(pair, digit, r1, r2) for each digit whose places in a house
// r1 of the pair's first kind all lie in a crossing house r2 of its second,
// in the path's order, until found returns true.
template <typename Found>
bool ForEachLocking(const CandidateGrid& grid, Found found)
{
    for (const KindPair& pair : kLockingPairs) {
        for (int digit = 1; digit <= 9; ++digit) {
            for (int i1 = 0; i1 < 9; ++i1) {
                const int r1 = HouseOf(pair.first, i1);
                const unsigned places = grid.Places(r1, digit);
                // A single place is a hidden single and needs no locking, and with no place at all
                // the inside test below would hold for nothing.
                if (Count(places) <= 1)
                    continue;
                for (int i2 = 0; i2 < 9; ++i2) {
                    const int r2 = HouseOf(pair.second, i2);
                    if (!Crosses(r1, r2))
                        continue;
                    bool inside = true;
                    // p &= p - 1 clears the lowest set bit, so 10 (positions 1 and 3) becomes 8
                    // and then 0. One place outside r2 is enough to reject the pair.
                    for (unsigned p = places; p; p &= p - 1)
                        inside = inside && SeInHouse(r2, CellAt(r1, Lowest(p)));
                    if (!inside)
                        continue;
                    // A callback that returns false has found no use for this pattern, and the
                    // scan goes on to the next one.
                    if (found(pair, digit, r1, r2))
                        return true;
                }
            }
        }
    }
    return false;
}

}  // namespace

// With the digit locked into the overlap of r1 and r2, no other cell of r2 can hold it. A house r3
// with three places, two of them in r2, is left with one, and the digit goes there.
bool SeDirectPointing(const CandidateGrid& grid, SeHint& hint)
{
    return ForEachLocking(grid, [&](const KindPair& pair, int digit, int r1, int r2) {
        // A house of the first kind crossing the second whose digit the
        // locking leaves in one cell.
        for (int i3 = 0; i3 < 9; ++i3) {
            const int r3 = HouseOf(pair.first, i3);
            if (r3 == r1 || !Crosses(r3, r2))
                continue;
            const unsigned places3 = grid.Places(r3, digit);
            // A digit with one place in r3 would be a hidden single without the pattern. Asking
            // for two or more means that a count of one below is owed to the locking.
            if (Count(places3) <= 1)
                continue;
            int remain = 0;
            // Holds the last place seen outside r2, so it is meaningful only when remain ends at
            // 1.
            int single = -1;
            for (unsigned p = places3; p; p &= p - 1) {
                const int cell = CellAt(r3, Lowest(p));
                if (!SeInHouse(r2, cell)) {
                    ++remain;
                    single = cell;
                }
            }
            if (remain != 1)
                continue;
            // Like every direct technique of the path, it places the digit
            // only: the candidates the pattern clears stay for a later step.
            const bool box = pair.first == 0;
            Start(hint, box ? 17 : 19, box ? "Direct Pointing" : "Direct Claiming");
            hint.step.placement = {single, digit};
            return true;
        }
        return false;
    });
}

bool SeLocking(const CandidateGrid& grid, SeHint& hint)
{
    return ForEachLocking(grid, [&](const KindPair& pair, int digit, int r1, int r2) {
        std::vector<CellDigit> eliminations;
        LockedEliminations(grid, r1, r2, digit, eliminations);
        // A pattern that removes nothing would leave the grid unchanged, so the search moves on.
        if (eliminations.empty())
            return false;
        const bool box = pair.first == 0;
        Start(hint, box ? 26 : 28, box ? "Pointing" : "Claiming");
        hint.step.eliminations = std::move(eliminations);
        return true;
    });
}

namespace {

const char* HiddenSetName(int degree, bool direct)
{
    // The first two entries pad the tables so that degree is the index; it must be from 2 to 4.
    static const char* const direct_[] = {"", "", "Direct Hidden Pair", "Direct Hidden Triplet", "Direct Hidden Quad"};
    static const char* const plain[] = {"", "", "Hidden Pair", "Hidden Triplet", "Hidden Quad"};
    return direct ? direct_[degree] : plain[degree];
}

int HiddenSetTenths(int degree, bool direct)
{
    if (direct)
        return degree == 2 ? 20 : degree == 3 ? 25 : 43;
    return degree == 2 ? 34 : degree == 3 ? 40 : 54;
}

// Finds degree digits whose places in a house fill exactly degree cells. The direct form then
// places another digit that those cells crowd out, while the plain form clears the other
// candidates from them.
bool HiddenSets(const CandidateGrid& grid, int degree, bool direct, SeHint& hint)
{
    static const int kinds[3] = {0, 2, 1};
    for (int kind : kinds) {
        for (int i = 0; i < 9; ++i) {
            const int house = HouseOf(kind, i);
            const int empty = SeEmptyCells(grid, house);
            // A plain pair needs at least 5 empty cells: with 4 or fewer, the remaining empty
            // cells already form a naked set of two or fewer. The direct form needs just one empty
            // cell beyond the set, so 3 for a pair.
            if (!(empty > degree * 2 || (direct && empty > degree)))
                continue;
            // Here the bits stand for digits. Digits 3 and 7 give the mask 68; if both have places
            // at positions 1 and 4 only, common is 18, which has two bits and makes a hidden pair.
            for (unsigned values : MasksOf(degree)) {
                unsigned common = 0;
                bool ok = true;
                for (unsigned v = values; v && ok; v &= v - 1) {
                    const unsigned places = grid.Places(house, Lowest(v) + 1);
                    // A digit with fewer than two places disqualifies the set. The loop then stops
                    // with common incomplete, so ok has to be tested before common is used.
                    ok = Count(places) > 1;
                    common |= places;
                }
                if (!ok || Count(common) != degree)
                    continue;
                std::vector<CellDigit> eliminations;
                for (unsigned p = common; p; p &= p - 1) {
                    const int cell = CellAt(house, Lowest(p));
                    for (unsigned rest = grid.Candidates(cell) & ~values; rest; rest &= rest - 1)
                        eliminations.push_back({cell, Lowest(rest) + 1});
                }
                if (direct) {
                    for (int digit = 1; digit <= 9; ++digit) {
                        if (values & (1u << (digit - 1)))
                            continue;
                        const unsigned places = grid.Places(house, digit);
                        // The digit must have had a choice of places, with just one of them
                        // outside the set. Places of 22 with common 18 leaves 4, so the digit goes
                        // to position 2.
                        if (Count(places) <= 1 || Count(places & ~common) != 1)
                            continue;
                        Start(hint, HiddenSetTenths(degree, true), HiddenSetName(degree, true));
                        hint.step.placement = {CellAt(house, Lowest(places & ~common)), digit};
                        return true;
                    }
                } else if (!eliminations.empty()) {
                    Start(hint, HiddenSetTenths(degree, false), HiddenSetName(degree, false));
                    hint.step.eliminations = std::move(eliminations);
                    return true;
                }
            }
        }
    }
    return false;
}

}  // namespace

bool SeDirectHiddenSet(const CandidateGrid& grid, int degree, SeHint& hint)
{
    return HiddenSets(grid, degree, true, hint);
}

bool SeHiddenSet(const CandidateGrid& grid, int degree, SeHint& hint)
{
    return HiddenSets(grid, degree, false, hint);
}

bool SeNakedSingle(const CandidateGrid& grid, SeHint& hint)
{
    for (int cell = 0; cell < 81; ++cell) {
        // The digit test limits the search to blank cells, whatever the candidate mask of a filled
        // one holds.
        if (grid.Digit(cell) == 0 && Count(grid.Candidates(cell)) == 1) {
            Start(hint, 23, "Naked Single");
            hint.step.placement = {cell, Lowest(grid.Candidates(cell)) + 1};
            return true;
        }
    }
    return false;
}

// The counterpart of the hidden sets: here the combinations pick cells of the house, and their
// joined candidates must number exactly degree. Those digits are then cleared from the house's
// other cells.
bool SeNakedSet(const CandidateGrid& grid, int degree, SeHint& hint)
{
    static const int kinds[3] = {0, 2, 1};
    static const char* const names[] = {"", "", "Naked Pair", "Naked Triplet", "Naked Quad"};
    for (int kind : kinds) {
        for (int i = 0; i < 9; ++i) {
            const int house = HouseOf(kind, i);
            // A pair needs at least 4 empty cells, so the set leaves at least as many empty cells
            // outside it as it uses.
            if (SeEmptyCells(grid, house) < degree * 2)
                continue;
            for (unsigned indexes : MasksOf(degree)) {
                unsigned common = 0;
                bool ok = true;
                for (unsigned x = indexes; x && ok; x &= x - 1) {
                    const unsigned cands = grid.Candidates(CellAt(house, Lowest(x)));
                    // Rejects filled cells without candidates as well as naked singles, so a set
                    // is built only from cells that are still open.
                    ok = Count(cands) > 1;
                    common |= cands;
                }
                if (!ok || Count(common) != degree)
                    continue;
                std::vector<CellDigit> eliminations;
                for (int j = 0; j < 9; ++j) {
                    if (indexes & (1u << j))
                        continue;
                    const int cell = CellAt(house, j);
                    for (unsigned c = grid.Candidates(cell) & common; c; c &= c - 1)
                        eliminations.push_back({cell, Lowest(c) + 1});
                }
                if (eliminations.empty())
                    continue;
                Start(hint, degree == 2 ? 30 : degree == 3 ? 36 : 50, names[degree]);
                hint.step.eliminations = std::move(eliminations);
                return true;
            }
        }
    }
    return false;
}

// Looks for degree parallel lines whose places for a digit fall in the same degree crossing lines.
// The base lines use up the digit in those crossing lines, so it is cleared from the rest of them.
bool SeFish(const CandidateGrid& grid, int degree, SeHint& hint)
{
    static const char* const names[] = {"", "", "X-Wing", "Swordfish", "Jellyfish"};
    // Entry 0 collects the blank cells and is not read; the digits use entries 1 to 9.
    int placed[10] = {};
    for (int cell = 0; cell < 81; ++cell)
        ++placed[grid.Digit(cell)];
    // Columns as the base first, then rows.
    for (int baseKind : {2, 1}) {
        const int coverKind = baseKind == 2 ? 1 : 2;
        for (unsigned base : MasksOf(degree)) {
            for (int digit = 1; digit <= 9; ++digit) {
                // At least twice degree lines must still lack the digit. An X-Wing is tried with 5
                // placed (5 + 4 = 9) but not with 6.
                if (placed[digit] + degree * 2 > 9)
                    continue;
                unsigned common = 0;
                bool ok = true;
                for (unsigned b = base; b && ok; b &= b - 1) {
                    // A position in a base line is also the number of the line crossing it there.
                    // That lets common serve as a list of cover lines, and lets base mask out the
                    // fish's own cells further down.
                    const unsigned places = grid.Places(HouseOf(baseKind, Lowest(b)), digit);
                    ok = Count(places) > 1;
                    common |= places;
                }
                if (!ok || Count(common) != degree)
                    continue;
                std::vector<CellDigit> eliminations;
                for (unsigned c = common; c; c &= c - 1) {
                    const int cover = HouseOf(coverKind, Lowest(c));
                    for (unsigned p = grid.Places(cover, digit) & ~base; p; p &= p - 1)
                        eliminations.push_back({CellAt(cover, Lowest(p)), digit});
                }
                if (eliminations.empty())
                    continue;
                Start(hint, degree == 2 ? 32 : degree == 3 ? 38 : 52, names[degree]);
                hint.step.eliminations = std::move(eliminations);
                return true;
            }
        }
    }
    return false;
}

// The pivot shares a digit with each of two cells that it sees, and those two share z. Whichever
// digit the pivot takes, one of the cells of the pattern becomes z, so a cell seeing all that may
// hold it loses z.
bool SeXYWing(const CandidateGrid& grid, bool xyz, SeHint& hint)
{
    const int pivotSize = xyz ? 3 : 2;
    for (int pivot = 0; pivot < 81; ++pivot) {
        const unsigned xy = grid.Candidates(pivot);
        if (Count(xy) != pivotSize)
            continue;
        for (int xzCell : SePeers(pivot)) {
            const unsigned xz = grid.Candidates(xzCell);
            // With pivot {1,2} and {1,3} here, one pivot digit (2) is left for the third cell to
            // hold.
            if (Count(xz) != 2 || Count(xy & ~xz) != 1)
                continue;
            for (int yzCell : SePeers(pivot)) {
                const unsigned yz = grid.Candidates(yzCell);
                if (Count(yz) != 2)
                    continue;
                const unsigned all = xy | xz | yz;
                const unsigned inter = xy & xz & yz;
                // For {1,2}, {1,3} and {2,3} the union has three digits and nothing is common to
                // all. An XYZ-Wing's pivot also holds z, so one digit is common. Two cells with
                // equal candidates fail this test, and so does the same cell taken twice.
                if (Count(all) != 3 || Count(inter) != (xyz ? 1 : 0))
                    continue;
                const int z = Lowest(xz & yz) + 1;
                std::vector<CellDigit> eliminations;
                for (int victim : SePeers(xzCell)) {
                    // The pivot is ruled out explicitly because in an XYZ-Wing it holds z itself.
                    if (victim == pivot || victim == yzCell || !Sees(victim, yzCell))
                        continue;
                    // The pivot of an XYZ-Wing may turn out to be z, so the victim has to see it
                    // too.
                    if (xyz && !Sees(victim, pivot))
                        continue;
                    if (grid.Has(victim, z))
                        eliminations.push_back({victim, z});
                }
                if (eliminations.empty())
                    continue;
                Start(hint, xyz ? 44 : 42, xyz ? "XYZ-Wing" : "XY-Wing");
                hint.step.eliminations = std::move(eliminations);
                return true;
            }
        }
    }
    return false;
}
