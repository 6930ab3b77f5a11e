// The propagation of one assumption: eliminations are made at once, the
// candidates they make true wait in a queue, so facts are derived in waves
// and each keeps the fact it came from (to write the chain out).
#include "logic/Propagation.h"

#include <cstring>
#include <memory>

#include "logic/Bits.h"
#include "logic/Houses.h"

namespace {

// What a kept result depends on in a cell: its candidates and its digit.
inline DigitMask CellKey(const CandidateGrid& grid, int cell)
{
    // Candidates fill the low nine bits and the digit sits above them, so the two cannot mix: an
    // empty cell with candidates 1 and 3 gives 5, a cell holding 7 with no candidates gives 7 *
    // 512 = 3584.
    return static_cast<DigitMask>(grid.Candidates(cell) | grid.Digit(cell) << 9);
}

// A candidate's id is cell * 9 + digit - 1, so id / 9 gives back the cell and id % 9 + 1 the
// digit.
constexpr int kCandidates = 729;
constexpr int kFacts = 2 * kCandidates;  // fact 2 * id + 1: the candidate is true; 2 * id: it is not
// Both marks are negative, so a walk back along the causes stops at either: kUnknown for a fact
// not derived, kAssumed for one that has no earlier fact behind it.
constexpr short kUnknown = -2;
constexpr short kAssumed = -1;

// The same position seen four ways: candidates and digit by cell, places (a bit for each index in
// the house) and placed digits by house. Assign and Remove must change them together, or the tests
// for a last place or last candidate go wrong.
struct State {
    DigitMask cand[81];
    std::uint8_t digit[81];
    std::uint16_t places[27][9];
    DigitMask placed[27];
};

// What broke a propagation.
struct Break {
    enum class Kind { None, EmptyCell, NoPlace, TrueAndFalse } kind = Kind::None;
    int fact = -1;   // the last fact before it broke
    int cell = -1;   // EmptyCell, TrueAndFalse
    int house = -1;  // NoPlace
    int digit = 0;
};

// Follows one assumption at a time over a fixed starting grid. Result, Broke and Effort speak of
// the latest Follow and are overwritten by the next, so read them in between.
class Follower {
public:
    Follower(const CandidateGrid& grid, Propagation kind)
        : dynamic_(kind != Propagation::Static), locked_(kind == Propagation::DynamicLocked)
    {
        for (int cell = 0; cell < 81; ++cell) {
            base_.cand[cell] = grid.Candidates(cell);
            base_.digit[cell] = static_cast<std::uint8_t>(grid.Digit(cell));
            // Strong links are taken from the starting grid and not updated. In static propagation
            // a cell that starts with three candidates and comes down to one is therefore not
            // followed, while dynamic propagation does follow it.
            strongCell_[cell] = BitCount(grid.Candidates(cell)) == 2;
        }
        for (int house = 0; house < 27; ++house) {
            base_.placed[house] = grid.Placed(house);
            for (int d = 0; d < 9; ++d) {
                base_.places[house][d] = grid.Places(house, d + 1);
                strongHouse_[house][d] = BitCount(grid.Places(house, d + 1)) == 2;
            }
        }
    }

    // Follows the assumption from the grid's state; false when it breaks.
    // cause (kFacts entries, or null) gets each fact's origin.
    bool Follow(int cell, int digit, bool assumedTrue, short* cause)
    {
        // Starting again from a copy of the base lets one follower serve any number of
        // assumptions.
        work_ = base_;
        cause_ = cause;
        if (cause_) {
            for (int f = 0; f < kFacts; ++f)
                cause_[f] = kUnknown;
        }
        std::memset(queued_, 0, sizeof queued_);
        head_ = tail_ = 0;
        effort_ = 0;
        // A house and digit that no removal has touched keep kAssumed. An elimination from a lock
        // already present in the grid then has no earlier fact, and its chain starts there.
        for (auto& house : lastOff_) {
            for (short& fact : house)
                fact = kAssumed;
        }
        break_ = Break();
        if (assumedTrue)
            Queue(cell, digit, kAssumed);
        else
            Remove(cell, digit, kAssumed);
        // The queue is emptied before locked candidates are looked for, so they are the fallback
        // when singles run out. A pass that removes something may queue new facts, hence the
        // repeat; it ends when a pass removes nothing or something breaks.
        do {
            while (head_ < tail_ && break_.kind == Break::Kind::None) {
                const int id = queue_[head_++];
                const int c = id / 9, d = id % 9 + 1;
                if (work_.digit[c] == d)
                    continue;
                // A candidate can be queued as true and then be removed, or its cell filled with
                // another digit, before its turn comes. Both facts have then been derived, which
                // is the contradiction.
                if (work_.digit[c] != 0 || !(work_.cand[c] & DigitBit(d))) {
                    break_ = {Break::Kind::TrueAndFalse, 2 * id + 1, c, -1, d};
                    break;
                }
                Assign(c, d);
            }
        } while (locked_ && break_.kind == Break::Kind::None && LockedCandidates());
        return break_.kind == Break::Kind::None;
    }

    const State& Base() const { return base_; }
    // After a break this is a half-finished state, since the work stops at the first conflict.
    const State& Result() const { return work_; }
    const Break& Broke() const { return break_; }
    // The number of digits assigned in the latest Follow, including those before a break.
    int Effort() const { return effort_; }

private:
    // One pass of pointing and claiming on the work state; true when it
    // removed a candidate. Each removal comes from the last fact that took
    // a place of the digit from the house that locks it.
    bool LockedCandidates()
    {
        const HouseTable& table = Houses();
        bool removed = false;
        for (int house = 0; house < kHouses && break_.kind == Break::Kind::None; ++house) {
            for (int d = 0; d < 9; ++d) {
                // Read from the live state, so removals made earlier in this pass already count.
                const unsigned places = work_.places[house][d];
                if ((work_.placed[house] & DigitBit(d + 1)) || places == 0)
                    continue;
                // A box's places all in one line clear the rest of the line;
                // a line's all in one box clear the rest of the box.
                const int first = table.cells[house][LowestBit(places)];
                for (int kind = 0; kind < 3; ++kind) {
                    // A box skips kind 2 and is tested against rows and columns; a row or column
                    // skips kinds 0 and 1 and is tested against boxes.
                    if ((house >= kBoxHouse) == (kind == 2))
                        continue;
                    const int other = table.houses[first][kind];
                    bool together = true;
                    for (unsigned m = places; m && together; m = DropLowest(m))
                        together = table.houses[table.cells[house][LowestBit(m)]][kind] == other;
                    if (!together)
                        continue;
                    for (int i = 0; i < 9; ++i) {
                        const int cell = table.cells[other][i];
                        // house / 9 is the kind of the locking house, so this spares the cells
                        // where the two houses meet.
                        if (table.houses[cell][house / 9] != house && (work_.cand[cell] & DigitBit(d + 1))) {
                            // Remove only queues what follows and assigns nothing, so the places
                            // read above stay true throughout this loop. After a break it does
                            // nothing more, and the outer loops end on their tests.
                            Remove(cell, d + 1, lastOff_[house][d]);
                            removed = true;
                        }
                    }
                }
            }
        }
        return removed;
    }

    void Queue(int cell, int digit, int why)
    {
        const int id = cell * 9 + digit - 1;
        // Each candidate enters at most once in a Follow, so the 729 entries of queue_ cannot
        // overflow, and the first reason found is the one kept.
        if (queued_[id])
            return;
        queued_[id] = true;
        queue_[tail_++] = static_cast<short>(id);
        if (cause_ && cause_[2 * id + 1] == kUnknown)
            cause_[2 * id + 1] = static_cast<short>(why);
    }

    // Makes a digit true: marks it in the cell and its three houses first, then removes what it
    // rules out. Marked the other way round, removing the digit from the peers would look like a
    // house running out of places.
    void Assign(int cell, int digit)
    {
        const int fact = 2 * (cell * 9 + digit - 1) + 1;
        const DigitMask bit = DigitBit(digit);
        const HouseTable& table = Houses();
        ++effort_;
        work_.digit[cell] = static_cast<std::uint8_t>(digit);
        for (int kind = 0; kind < 3; ++kind) {
            const int house = table.houses[cell][kind];
            work_.placed[house] |= bit;
            // The cell's own bit is cleared by hand because its true candidate does not go through
            // Remove, which would record it as false.
            work_.places[house][digit - 1] =
                static_cast<std::uint16_t>(work_.places[house][digit - 1] & ~(1u << table.indexIn[cell][kind]));
        }
        // The loop runs over a copy of the mask, so Remove may change the cell's candidates
        // meanwhile. Each of these removals can leave another house with a single place or none.
        for (unsigned m = work_.cand[cell] & ~bit; m; m = DropLowest(m))
            Remove(cell, LowestBit(m) + 1, fact);
        work_.cand[cell] = 0;
        for (int peer : table.peers[cell]) {
            if (work_.cand[peer] & bit)
                Remove(peer, digit, fact);
        }
    }

    // Makes a candidate false and looks for what follows, first in its three houses, then in its
    // cell. A candidate already gone, or any call after a break, changes nothing, so the first
    // cause and the first break stand.
    void Remove(int cell, int digit, int why)
    {
        const DigitMask bit = DigitBit(digit);
        if (!(work_.cand[cell] & bit) || break_.kind != Break::Kind::None)
            return;
        const int fact = 2 * (cell * 9 + digit - 1);
        if (cause_ && cause_[fact] == kUnknown)
            cause_[fact] = static_cast<short>(why);
        work_.cand[cell] = static_cast<DigitMask>(work_.cand[cell] & ~bit);
        const HouseTable& table = Houses();
        for (int kind = 0; kind < 3; ++kind) {
            const int house = table.houses[cell][kind];
            std::uint16_t& places = work_.places[house][digit - 1];
            places = static_cast<std::uint16_t>(places & ~(1u << table.indexIn[cell][kind]));
            // Noted before the test for a placed digit, so it is the latest removal whether or not
            // the house still needs the digit.
            lastOff_[house][digit - 1] = static_cast<short>(fact);
            if (work_.placed[house] & bit)
                continue;
            if (places == 0) {
                break_ = {Break::Kind::NoPlace, fact, -1, house, digit};
                return;
            }
            // Clearing the lowest bit leaves zero only for a single place: 16 & 15 is 0, but 18 &
            // 17 is 16. In static propagation the house must have started with two places, so this
            // one removal is the whole reason; otherwise it is just the last of several.
            if ((places & (places - 1)) == 0 && (dynamic_ || strongHouse_[house][digit - 1]))
                Queue(table.cells[house][LowestBit(places)], digit, fact);
        }
        // A filled cell loses its other candidates through here as well, and must not be reported
        // as empty.
        if (work_.digit[cell] != 0)
            return;
        const DigitMask rest = work_.cand[cell];
        if (rest == 0) {
            break_ = {Break::Kind::EmptyCell, fact, cell, -1, 0};
            return;
        }
        if ((rest & (rest - 1)) == 0 && (dynamic_ || strongCell_[cell]))
            Queue(cell, LowestDigit(rest), fact);
    }

    bool dynamic_;
    bool locked_;
    short lastOff_[27][9] = {};
    bool strongCell_[81];
    bool strongHouse_[27][9];
    State base_, work_;
    short* cause_ = nullptr;
    bool queued_[kCandidates];
    short queue_[kCandidates];
    int head_ = 0, tail_ = 0;
    int effort_ = 0;
    Break break_;
};

// Fact 729 is odd, so true: id 364, cell 40, digit 364 % 9 + 1 = 5, written r5c5=5. Fact 728 is
// its opposite, r5c5<>5.
std::string FactText(int fact)
{
    const int id = fact / 2;
    return CellName(id / 9) + (fact % 2 ? "=" : "<>") + static_cast<char>('1' + id % 9);
}

// Walks from the fact back through its causes to the start, then writes the path in reverse, so
// that it reads from the assumption on. The path's cells are added to those the caller already
// has, without repeats.
std::string PathText(const short* cause, int fact, std::vector<int>& cells)
{
    int path[kFacts], count = 0;
    for (int f = fact; f >= 0 && count < kFacts; f = cause[f])
        path[count++] = f;
    std::string text;
    for (int i = count - 1; i >= 0; --i) {
        text += (i == count - 1 ? "" : " => ") + FactText(path[i]);
        // Two facts for each of nine digits make 18 to a cell.
        const int cell = path[i] / 18;
        bool known = false;
        for (int c : cells)
            known |= c == cell;
        if (!known)
            cells.push_back(cell);
    }
    return text;
}

// The last analysis together with the grid it was made for, so that finders asking about an
// unchanged grid share one computation.
struct Kept {
    bool valid = false;
    DigitMask key[81];
    ForcingAnalysis analysis;
};

}  // namespace

// Follows every candidate of the grid both as true and as false, unless the kept result still
// fits. The reference points into that kept result: a later call on the same thread with the same
// kind and a changed grid overwrites it.
const ForcingAnalysis& AnalyseForcing(const CandidateGrid& grid, Propagation kind)
{
    // One slot for each thread and kind, so no locking is needed and the three kinds do not push
    // each other out.
    thread_local std::unique_ptr<Kept> kept[3];
    std::unique_ptr<Kept>& slot = kept[static_cast<int>(kind)];
    if (!slot)
        slot.reset(new Kept);
    Kept& k = *slot;
    bool same = k.valid;
    for (int cell = 0; cell < 81 && same; ++cell)
        same = k.key[cell] == CellKey(grid, cell);
    if (same)
        return k.analysis;
    k.valid = true;
    for (int cell = 0; cell < 81; ++cell)
        k.key[cell] = CellKey(grid, cell);
    std::unique_ptr<Follower> follower(new Follower(grid, kind));
    const State& base = follower->Base();
    for (int id = 0; id < kCandidates; ++id) {
        const int cell = id / 9, digit = id % 9 + 1;
        Branch& branch = k.analysis.whenTrue[id];
        k.analysis.brokenWhenFalse[id] = false;
        k.analysis.effortWhenFalse[id] = 0;
        // A candidate the grid does not have gets neutral flags and zero effort, but its placed
        // and gone are not written and may date from an earlier grid.
        if (base.digit[cell] != 0 || !(base.cand[cell] & DigitBit(digit))) {
            branch.broken = false;
            branch.effort = 0;
            continue;
        }
        branch.broken = !follower->Follow(cell, digit, true, nullptr);
        branch.effort = follower->Effort();
        if (!branch.broken) {
            const State& result = follower->Result();
            for (int c = 0; c < 81; ++c) {
                // Only digits new since the starting grid are listed.
                const int placed = base.digit[c] == 0 ? result.digit[c] : 0;
                branch.placed[c] = static_cast<std::uint8_t>(placed);
                // Assign empties the candidates of a filled cell, so the placed digit must be
                // taken out again: a cell with 2, 5 and 8 where 5 was placed gives 2 and 8 as
                // gone.
                branch.gone[c] = static_cast<DigitMask>(base.cand[c] & ~result.cand[c] &
                                                        ~(placed ? DigitBit(placed) : 0));
            }
        }
        // This run overwrites the follower's result, so it has to come after the true branch has
        // been copied out.
        k.analysis.brokenWhenFalse[id] = !follower->Follow(cell, digit, false, nullptr);
        k.analysis.effortWhenFalse[id] = follower->Effort();
    }
    return k.analysis;
}

// Replays the assumption with causes recorded and writes the chain to the target fact, or to the
// contradiction when targetCell is negative. The text is empty when a contradiction is asked for
// and none arises.
std::string ForcingChainText(const CandidateGrid& grid, Propagation kind, int cell, int digit, bool assumedTrue,
                             int targetCell, int targetDigit, bool targetTrue, std::vector<int>& cells)
{
    // One follower per thread and kind, rebuilt when the grid changes: a
    // round writes out many chains of the same grid.
    struct Tracer {
        DigitMask key[81];
        std::unique_ptr<Follower> follower;
        short cause[kFacts];
    };
    thread_local std::unique_ptr<Tracer> tracers[3];
    std::unique_ptr<Tracer>& tracer = tracers[static_cast<int>(kind)];
    if (!tracer)
        tracer.reset(new Tracer);
    bool same = tracer->follower != nullptr;
    for (int c = 0; c < 81 && same; ++c)
        same = tracer->key[c] == CellKey(grid, c);
    if (!same) {
        for (int c = 0; c < 81; ++c)
            tracer->key[c] = CellKey(grid, c);
        tracer->follower.reset(new Follower(grid, kind));
    }
    Follower* follower = tracer->follower.get();
    short* cause = tracer->cause;
    // The return value is not needed, since Broke tells below whether and how it failed.
    follower->Follow(cell, digit, assumedTrue, cause);
    if (targetCell >= 0)
        return PathText(cause, 2 * (targetCell * 9 + targetDigit - 1) + (targetTrue ? 1 : 0), cells);
    const Break& broke = follower->Broke();
    switch (broke.kind) {
    case Break::Kind::EmptyCell:
        return PathText(cause, broke.fact, cells) + " => " + CellName(broke.cell) + " has no candidate";
    case Break::Kind::NoPlace:
        return PathText(cause, broke.fact, cells) + " => " + HouseName(broke.house) + " has no place for " +
               static_cast<char>('0' + broke.digit);
    case Break::Kind::TrueAndFalse:
        // The broken fact is the odd, true one, and the number before it is the same candidate as
        // false, so both chains to the clash are written.
        return PathText(cause, broke.fact, cells) + " and " +
               PathText(cause, broke.fact - 1, cells) + " => contradiction";
    case Break::Kind::None:
        break;
    }
    return std::string();
}
