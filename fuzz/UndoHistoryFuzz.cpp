// The undo history against a plain model of the same history: a list of
// states and a position in it. The input is a program of steps (record a
// change, record no change, undo, redo) over a small capacity; after every
// step the two agree on what can be undone and redone, and every undo and
// redo gives the state the model gives.
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "session/UndoHistory.h"

namespace {

BoardSnapshot State(int n)
{
    BoardSnapshot snapshot;
    snapshot.cells[n % 81] = std::to_string(n % 10);
    snapshot.message = "state " + std::to_string(n);
    snapshot.kinds[(n * 7) % 81] = static_cast<CellKind>(n % 2);
    return snapshot;
}

// The history as a user sees it: the states the board went through, and
// which of them is shown. A new state after an undo drops those after it;
// at most capacity steps (capacity + 1 states) are kept.
struct PlainHistory {
    std::vector<int> states{0};
    size_t shown = 0;
    size_t capacity;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    PlainHistory model;
    model.capacity = 1 + data[0] % 8;
    UndoHistory history(model.capacity);
    int next = 1;
    // Long programs add little beyond a few hundred steps but cost runs.
    const size_t steps = size < 600 ? size : 600;
    for (size_t i = 1; i < steps; ++i) {
        const int current = model.states[model.shown];
        switch (data[i] % 4) {
        case 0: {  // a command that changes the board
            const int after = next++;
            FUZZ_CHECK(history.Record(State(current), State(after)), "a change was not kept");
            model.states.resize(model.shown + 1);
            model.states.push_back(after);
            if (model.states.size() > model.capacity + 1)
                model.states.erase(model.states.begin());
            model.shown = model.states.size() - 1;
            break;
        }
        case 1:  // a command that changes nothing
            FUZZ_CHECK(!history.Record(State(current), State(current)), "a step that changed nothing was kept");
            break;
        case 2: {
            const BoardSnapshot* got = history.Undo();
            if (model.shown == 0) {
                FUZZ_CHECK(got == nullptr, "an undo past the oldest state");
            } else {
                --model.shown;
                FUZZ_CHECK(got != nullptr && *got == State(model.states[model.shown]), "an undo gave another state");
            }
            break;
        }
        default: {
            const BoardSnapshot* got = history.Redo();
            if (model.shown + 1 == model.states.size()) {
                FUZZ_CHECK(got == nullptr, "a redo with nothing undone");
            } else {
                ++model.shown;
                FUZZ_CHECK(got != nullptr && *got == State(model.states[model.shown]), "a redo gave another state");
            }
            break;
        }
        }
        FUZZ_CHECK(history.UndoCount() == model.shown, "the steps that can be undone differ");
        FUZZ_CHECK(history.RedoCount() == model.states.size() - 1 - model.shown, "the steps that can be redone differ");
        FUZZ_CHECK(history.CanUndo() == (model.shown > 0) && history.CanRedo() == (history.RedoCount() > 0),
                   "CanUndo or CanRedo disagrees with the counts");
    }
    return 0;
}
