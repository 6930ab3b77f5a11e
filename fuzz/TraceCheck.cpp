/*
 * Parses a solve's trace with a forward-only cursor and checks each block against those before it.
 * ReadTrace loops over the text: Block consumes one block through Reader, then the order rules
 * compare it with the previous header, the last iteration number and the count of solution blocks.
 * A block joins the summary only after it passes, so a fault in the loop leaves the earlier blocks
 * there. A last block read by its header alone is parsed again after the loop.
 */
#include "TraceCheck.h"

#include <cstring>

namespace {

constexpr int kStackSize = 1017;  // the decision stack's entries
// One less than iteration 0, so the first iteration passes the same plus-one test as later ones.
constexpr int kBeforeLoop = -1;
constexpr int kSolution = -999;
constexpr size_t kWholeBlocks = 512;

// A cursor over text it does not own, so the buffer must outlive it. Text leaves the position
// alone on a mismatch, which lets Direction try one word after another; Int and Row may have moved
// it when they fail.
class Reader {
public:
    Reader(const char* at, const char* end) : at_(at), end_(end) {}

    bool AtEnd() const { return at_ == end_; }
    const char* At() const { return at_; }
    // Moves to the next occurrence of text, or to the end.
    template <size_t N>
    void SkipTo(const char (&text)[N])
    {
        // memchr, not memmem or memcmp: the sanitizer's memmem checks the
        // whole rest of the trace on every call, and the fuzzer records
        // every memcmp.
        constexpr size_t n = N - 1;
        const char* from = at_;
        while (static_cast<size_t>(end_ - from) >= n) {
            // The length leaves out starts with fewer than n characters after them, so the inner
            // loop needs no bounds test. With 20 characters left and n = 14, only the first 7 can
            // start a match.
            const void* found = std::memchr(from, text[0], static_cast<size_t>(end_ - from) - n + 1);
            if (!found)
                break;
            const char* candidate = static_cast<const char*>(found);
            size_t same = 1;
            while (same < n && candidate[same] == text[same])
                ++same;
            if (same == n) {
                at_ = candidate;
                return;
            }
            // Restart one past the candidate, not past the part that matched: in three newlines
            // followed by the header text, the match begins at the second newline.
            from = candidate + 1;
        }
        at_ = end_;
    }
    template <size_t N>
    bool Text(const char (&text)[N])
    {
        constexpr size_t n = N - 1;
        if (static_cast<size_t>(end_ - at_) < n)
            return false;
        for (size_t i = 0; i < n; ++i) {
            if (at_[i] != text[i])
                return false;
        }
        at_ += n;
        return true;
    }
    // A decimal int with an optional '-'.
    bool Int(int& v)
    {
        bool negative = false;
        if (at_ < end_ && *at_ == '-') {
            negative = true;
            ++at_;
        }
        const char* first = at_;
        long long magnitude = 0;
        // The cap of 11 digits keeps magnitude far inside long long; a twelfth digit stays unread
        // and breaks the match of the text expected next.
        while (at_ < end_ && *at_ >= '0' && *at_ <= '9' && at_ - first < 11)
            magnitude = magnitude * 10 + (*at_++ - '0');
        if (at_ == first)
            return false;
        v = static_cast<int>(negative ? -magnitude : magnitude);
        return true;
    }
    // A row of a grid: '*' and digits up to the line end. cells gets the
    // nine values when the row is nine characters long.
    bool Row(int* cells, bool& nine)
    {
        const char* first = at_;
        while (at_ < end_ && ((*at_ >= '0' && *at_ <= '9') || *at_ == '*'))
            ++at_;
        if (at_ == first || at_ == end_ || *at_ != '\n')
            return false;
        // A two-digit value makes the row longer, and its characters can no longer be tied to
        // cells. Such a row still passes as layout, but cells stays untouched.
        nine = at_ - first == 9;
        if (nine) {
            for (int c = 0; c < 9; ++c)
                cells[c] = first[c] == '*' ? -1 : first[c] - '0';
        }
        ++at_;
        return true;
    }

private:
    const char* at_;
    const char* end_;
};

bool Direction(Reader& in, int& direction)
{
    if (in.Text("BACKWARD"))
        direction = -1;
    else if (in.Text("NEUTRAL"))
        direction = 0;
    else if (in.Text("FORWARD"))
        direction = 1;
    else
        return false;
    return true;
}

// Reads one block; its header alone, up to the next block, unless whole.
std::string Block(Reader& in, BlockHeader& block, int* values, bool& valuesKnown, bool whole)
{
    if (!in.Text("\n\nitteration: ") || !in.Int(block.iteration))
        return "no block header";
    if (!in.Text(", direction: ") || !Direction(in, block.direction))
        return "no direction in block " + std::to_string(block.iteration);
    if (!in.Text(", iptElements:") || !in.Int(block.top) || !in.Text(".\nn_solutions: ") ||
        !in.Int(block.solutions) || !in.Text(" \n=============== \n\n"))
        return "a broken header in block " + std::to_string(block.iteration);
    valuesKnown = false;
    if (!whole) {
        // Stops at the next block's separator, where a full read would also end, or at the end of
        // the trace.
        in.SkipTo("\n\nitteration: ");
        return "";
    }
    // The slot above the top is listed too, capped at the last index: top = -1 gives one line, top
    // = 4 gives six (0 to 5), and top = 1016 gives 1017.
    const int last = block.top + 1 < kStackSize - 1 ? block.top + 1 : kStackSize - 1;
    for (int i = 0; i <= last; ++i) {
        int index = 0, row = 0, col = 0, value = 0;
        if (!in.Int(index) || index != i || !in.Text(") (") || !in.Int(row) || !in.Text(", ") || !in.Int(col) ||
            !in.Text(", ") || !in.Int(value) || !in.Text(") \n"))
            return "stack line " + std::to_string(i) + " of block " + std::to_string(block.iteration) +
                   " is missing or broken";
    }
    valuesKnown = true;
    int cursors[9];
    for (int grid = 0; grid < 2; ++grid) {
        if (!in.Text("\n"))
            return "no empty line before a grid in block " + std::to_string(block.iteration);
        for (int r = 0; r < 9; ++r) {
            bool nine = false;
            if (!in.Row(grid == 0 ? values + 9 * r : cursors, nine))
                return "grid row " + std::to_string(r) + " of block " + std::to_string(block.iteration) +
                       " is missing or broken";
            // One row of another length makes the whole grid unknown, without being a fault.
            if (grid == 0)
                valuesKnown &= nine;
        }
    }
    return "";
}

}  // namespace

std::string ReadTrace(const std::string& trace, TraceSummary& summary)
{
    // A summary may be reused: lastValues keeps its old content, which lastValuesKnown = false
    // marks as stale. An empty trace succeeds with no blocks and lastIteration at -2.
    summary.blocks.clear();
    summary.earlyValues.clear();
    summary.earlyValuesKnown.clear();
    summary.lastIteration = -2;
    summary.solutionBlocks = 0;
    summary.lastValuesKnown = false;
    const char* const end = trace.data() + trace.size();
    Reader in(trace.data(), end);
    int values[81];
    const char* lastStart = nullptr;
    bool lastWhole = true;
    while (!in.AtEnd()) {
        BlockHeader block;
        bool valuesKnown = false;
        // Every line of the first blocks is read; of the rest, with tens of
        // thousands in a long solve, the headers, and the last block whole.
        lastStart = in.At();
        lastWhole = summary.blocks.size() < kWholeBlocks;
        const std::string fault = Block(in, block, values, valuesKnown, lastWhole);
        if (!fault.empty())
            return fault + " (after " + std::to_string(summary.blocks.size()) + " blocks)";

        // The order: block -1, then iterations 0, 1, 2, ..., a block -999
        // inside an iteration when it completes the board.
        const BlockHeader* previous = summary.blocks.empty() ? nullptr : &summary.blocks.back();
        if (!previous) {
            if (block.iteration != kBeforeLoop || block.top != -1 || block.solutions != 0 || block.direction != 0)
                return "the trace does not begin with block -1 of a fresh state";
        } else if (block.iteration == kSolution) {
            // Both -1 and -999 are negative, so this refuses a solution block right after the
            // opening block or after another solution block.
            if (previous->iteration < 0)
                return "a solution block outside an iteration";
            // The count shown is the one before this solution: the first such block shows 0, the
            // iteration after it 1.
            if (block.solutions != summary.solutionBlocks)
                return "solution block " + std::to_string(summary.solutionBlocks) + " shows n_solutions " +
                       std::to_string(block.solutions);
            ++summary.solutionBlocks;
        } else {
            if (block.iteration != summary.lastIteration + 1)
                return "block " + std::to_string(block.iteration) + " follows iteration " +
                       std::to_string(summary.lastIteration);
            if (block.solutions != summary.solutionBlocks)
                return "block " + std::to_string(block.iteration) + " shows n_solutions " +
                       std::to_string(block.solutions) + " after " + std::to_string(summary.solutionBlocks) +
                       " solution blocks";
            // Only FORWARD without an empty cell (or a guess step's own
            // result) keeps the direction; NEUTRAL always leaves it.
            if (block.iteration >= 1 && previous->iteration != kSolution && previous->direction == 0 &&
                block.direction == 0)
                return "iteration " + std::to_string(block.iteration) + " is NEUTRAL after a NEUTRAL one";
            // A board completed in an iteration sends the next one backward.
            if (previous->iteration == kSolution && block.direction != -1)
                return "iteration " + std::to_string(block.iteration) + " after a solution is not BACKWARD";
        }
        // A solution block leaves the number alone, so in 5, -999, 6 the 6 is still compared with
        // 5.
        if (block.iteration != kSolution)
            summary.lastIteration = block.iteration;
        // Entry k of both vectors belongs to block k; its values count only where the flag is
        // true.
        if (summary.blocks.size() < kEarlyBlocks) {
            summary.earlyValuesKnown.push_back(valuesKnown);
            summary.earlyValues.emplace_back();
            std::memcpy(summary.earlyValues.back().data(), values, sizeof values);
        }
        summary.blocks.push_back(block);
        summary.lastValuesKnown = valuesKnown;
        if (valuesKnown)
            std::memcpy(summary.lastValues, values, sizeof values);
    }
    if (lastStart && !lastWhole) {
        Reader last(lastStart, end);
        BlockHeader block;
        bool valuesKnown = false;
        const std::string fault = Block(last, block, values, valuesKnown, true);
        // The read must finish exactly at the end of the trace, because the header-only pass
        // skipped whatever followed the header, stray text included.
        if (!fault.empty() || !last.AtEnd())
            return fault.empty() ? std::string("the last block ends before the trace") : fault + " (the last block)";
        summary.lastValuesKnown = valuesKnown;
        if (valuesKnown)
            std::memcpy(summary.lastValues, values, sizeof values);
    }
    return "";
}
