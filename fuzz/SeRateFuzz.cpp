// The Sudoku Explainer rating on arbitrary boards (any values, colliding
// digits, several solutions or none), read from cell texts as the dialog
// reads them. The outcome follows the reference counter; on a board with one
// solution every placement of the path puts the solution's digit in a cell
// still empty, no elimination takes away the solution's digit, the triple
// and the step count follow the path, each technique of a fixed rating has
// that rating, and a path the techniques finish ends on the solution (else
// the ER is 20.0). A rating running past a time bound is cancelled, and only
// then may it say Cancelled. A board with several solutions is made a
// puzzle by putting in digits of its first solution, and rated again.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "FuzzInput.h"
#include "ReferenceCounter.h"
#include "board/CellText.h"
#include "formats/BoardLine.h"
#include "logic/SeRating.h"

namespace {

// Far above the slowest puzzle of the rated sets with the sanitizers; a
// rating this long is stopped so that the fuzzer keeps moving, and one
// that does not stop when told is a hang libFuzzer reports.
constexpr auto kMostTime = std::chrono::seconds(3);

// Sudoku Explainer's ratings of the techniques whose rating does not depend
// on the pattern found (the chains' and uniqueness tests' do).
const std::map<std::string, std::vector<int>>& FixedTenths()
{
    static const std::map<std::string, std::vector<int>> table = {
        {"Hidden Single", {10, 12, 15}},
        {"Direct Pointing", {17}},
        {"Direct Claiming", {19}},
        {"Direct Hidden Pair", {20}},
        {"Naked Single", {23}},
        {"Direct Hidden Triplet", {25}},
        {"Pointing", {26}},
        {"Claiming", {28}},
        {"Naked Pair", {30}},
        {"X-Wing", {32}},
        {"Hidden Pair", {34}},
        {"Naked Triplet", {36}},
        {"Swordfish", {38}},
        {"Hidden Triplet", {40}},
        {"XY-Wing", {42}},
        {"XYZ-Wing", {44}},
        {"Naked Quad", {50}},
        {"Jellyfish", {52}},
        {"Hidden Quad", {54}},
    };
    return table;
}

// Sets cancel once the time bound has passed, unless stopped first.
class Deadline {
public:
    explicit Deadline(std::atomic<bool>& cancel)
        : thread_([this, &cancel] {
              std::unique_lock<std::mutex> lock(mutex_);
              if (!wake_.wait_for(lock, kMostTime, [this] { return done_; }))
                  cancel = true;
          })
    {
    }
    ~Deadline()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread thread_;
};

// The path's properties on a board with one solution; the rating of a
// board that is none has been checked against the counter before.
void CheckPath(const Luach& board, const Luach& solution, const SeRating& rating, const std::vector<SeStep>& path)
{
    const std::string line = FormatBoardLine(board);
    Luach grid = board;
    int er = 0, ep = 0;
    bool placed = false;
    std::string hardest;
    for (size_t s = 0; s < path.size(); ++s) {
        const SeStep& step = path[s];
        const std::string where = "step " + std::to_string(s) + " (" + step.name + " " + SeStepText(step) + "): " + line;
        for (const CellDigit& gone : step.eliminations) {
            FUZZ_CHECK(gone.cell >= 0 && gone.cell < 81 && gone.digit >= 1 && gone.digit <= 9,
                       "an elimination off the grid, " + where);
            FUZZ_CHECK(solution.cells[gone.cell] != gone.digit, "eliminates the solution's digit, " + where);
        }
        if (step.placement.cell >= 0) {
            FUZZ_CHECK(step.placement.cell < 81 && grid.cells[step.placement.cell] == 0,
                       "places in a filled cell, " + where);
            FUZZ_CHECK(solution.cells[step.placement.cell] == step.placement.digit, "places a wrong digit, " + where);
            grid.cells[step.placement.cell] = step.placement.digit;
        }
        FUZZ_CHECK(step.placement.cell >= 0 || !step.eliminations.empty(), "a step that changes nothing, " + where);
        const auto fixed = FixedTenths().find(step.name);
        if (fixed != FixedTenths().end()) {
            bool known = false;
            for (int tenths : fixed->second)
                known |= tenths == step.tenths;
            FUZZ_CHECK(known, "rated " + std::to_string(step.tenths) + " tenths, " + where);
        }
        FUZZ_CHECK(step.tenths > 0 && step.tenths < 200, "a step's rating out of range, " + where);
        if (step.tenths > er) {
            er = step.tenths;
            hardest = step.name;
        }
        if (!placed)
            ep = std::max(ep, step.tenths);
        placed |= step.placement.cell >= 0;
    }
    FUZZ_CHECK(rating.steps == static_cast<int>(path.size()), "step count: " + line);
    if (grid == solution) {
        FUZZ_CHECK(rating.erTenths == er && rating.hardest == hardest, "the ER is not the path's hardest step: " + line);
        FUZZ_CHECK(rating.epTenths == ep, "the EP: " + line);
        FUZZ_CHECK(rating.edTenths == (path.empty() ? 0 : path.front().tenths), "the ED: " + line);
    } else {
        FUZZ_CHECK(rating.erTenths == 200, "an unfinished path not rated 20.0: " + line);
    }
}

// The rating with its path; false when the time bound stopped it.
bool Rate(const Luach& board, SeRating& rating, std::vector<SeStep>& path)
{
    std::atomic<bool> cancel{false};
    {
        Deadline deadline(cancel);
        rating = RateSe(board, &path, &cancel);
    }
    if (rating.outcome != SeRating::Outcome::Cancelled)
        return true;
    FUZZ_CHECK(cancel, "cancelled with no one asking: " + FormatBoardLine(board));
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TextDialog dialog;
    FillCells(dialog, data, size);
    Luach board;
    bool valid = true;
    for (int i = 0; i < 81; ++i) {
        board.cells[i] = CellValue(dialog.cells[i].Text());
        valid &= board.cells[i] >= 0 && board.cells[i] <= 9;
    }

    std::vector<SeStep> path;
    SeRating rating;
    if (!Rate(board, rating, path))
        return 0;
    SolutionCount count = valid ? ReferenceCountSolutions(board, 2) : SolutionCount();
    const SeRating::Outcome outcome = count.count == 0   ? SeRating::Outcome::NoSolution
                                      : count.count == 1 ? SeRating::Outcome::Rated
                                                         : SeRating::Outcome::NotUnique;
    FUZZ_CHECK(rating.outcome == outcome, "outcome against the reference counter: " + FormatBoardLine(board));
    if (outcome == SeRating::Outcome::NoSolution)
        return 0;
    // Most changed puzzles have several solutions: the first solution's
    // digit where the first two differ, until one is left, makes a puzzle
    // of the board, so that most inputs reach the path.
    while (count.count > 1) {
        int cell = 0;
        while (count.first.cells[cell] == count.second.cells[cell])
            ++cell;
        board.cells[cell] = count.first.cells[cell];
        count = ReferenceCountSolutions(board, 2);
    }
    if (outcome == SeRating::Outcome::NotUnique) {
        path.clear();
        if (!Rate(board, rating, path))
            return 0;
        FUZZ_CHECK(rating.outcome == SeRating::Outcome::Rated, "a puzzle not rated: " + FormatBoardLine(board));
    }
    CheckPath(board, count.first, rating, path);
    return 0;
}
