// "Generate" with arbitrary percent and seed texts and mode selections. The
// input is "percent\nseed\nmode": the first two lines go into the boxes as
// they are, the third picks the selection -1, 0 or 1. With no mode selected
// nothing changes; otherwise every cell shows a digit 0..9, no digit repeats,
// the filled-cells box agrees with the grid, a "Unique" puzzle keeps 31 or
// more digits and exactly one solution, and a typed seed gives the same
// puzzle twice, the second time while another thread draws from its own
// generator. With a typed seed, "Multiple" clears exactly the cells that
// the generator's draws after the fill say, re-derived here: the fill ends
// with the shuffle of the last cell's one candidate, which seeds the
// generator with the seed and draws twice; then one draw a cell decides it.
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "BruteForce.h"
#include "FuzzInput.h"
#include "commands/Generate.h"
#include "commands/GenerateInputs.h"
#include "model/Random.h"
#include "model/TextNumber.h"
#include "model/Texts.h"

namespace {

// -1, 0 or 1 from the third line: those numbers as themselves, any other
// number folded onto them, no number -1.
int Selection(const std::string& line)
{
    int v = 0;
    if (!ScanInt(line, v))
        return -1;
    if (v >= -1 && v <= 1)
        return v;
    return static_cast<int>(static_cast<unsigned int>(v) % 3u) - 1;
}

struct Setup {
    std::string percent;
    std::string seed;
    int selection;
};

void Prepare(TextDialog& dialog, const Setup& setup)
{
    dialog.percent.SetText(setup.percent);
    dialog.seed.SetText(setup.seed);
    dialog.mode.SetSelection(setup.selection);
}

// Everything the command may change.
std::vector<std::string> Outcome(const TextDialog& dialog)
{
    std::vector<std::string> texts = dialog.CellTexts();
    texts.push_back(dialog.message.Text());
    texts.push_back(dialog.filledCells.Text());
    texts.push_back(dialog.solutions.Text());
    return texts;
}

// The cells that "Multiple" keeps for a typed seed and a percent, from the
// generator's formula written out again:
//     state = state * 214013 + 2531011;  value = (state >> 16) & 0x7FFF
std::vector<bool> KeptCells(int seed, int percent)
{
    unsigned int state = static_cast<unsigned int>(seed);
    auto draw = [&state] {
        state = state * 214013u + 2531011u;
        return static_cast<int>((state >> 16) & 0x7FFF);
    };
    draw();
    draw();
    std::vector<bool> kept(81);
    for (int i = 0; i < 81; ++i) {
        const double x = draw() / 32767.0;
        kept[static_cast<size_t>(i)] = !((100.0 - percent) / 100.0 > x);
    }
    return kept;
}

void CheckPuzzle(TextDialog& dialog, const Setup& setup)
{
    std::string grid;
    int filled = 0;
    for (int i = 0; i < 81; ++i) {
        const std::string& text = dialog.cells[i].Text();
        FUZZ_CHECK(text.size() == 1 && text[0] >= '0' && text[0] <= '9',
                   "cell " + std::to_string(i) + " shows \"" + text + "\"");
        grid += text;
        filled += text != "0";
    }
    FUZZ_CHECK(HasNoCollision(grid), "the puzzle repeats a digit: " + grid);
    FUZZ_CHECK(dialog.filledCells.Text() == std::to_string(filled),
               "filled cells show " + dialog.filledCells.Text() + ", the grid has " + std::to_string(filled));
    FUZZ_CHECK(dialog.solutions.Text() == " 0", "the solutions box shows " + dialog.solutions.Text());

    const std::string& message = dialog.message.Text();
    if (setup.selection == 1) {
        FUZZ_CHECK(message.empty() || message == text::kTooManyTrials, "unexpected message: " + message);
        FUZZ_CHECK(filled >= 31, "\"Unique\" cleared more than 50 cells: " + grid);
        FUZZ_CHECK(BruteForceCount(grid, 2) == 1, "a \"Unique\" puzzle without exactly one solution: " + grid);
    } else {
        FUZZ_CHECK(message.empty(), "unexpected message: " + message);
        // Kept with a probability of percent / 100, drawn against 0..1.
        const int percent = IntOrDefault(dialog.percent.GetLine(12), 50);
        if (percent >= 100)
            FUZZ_CHECK(filled == 81, "percent " + std::to_string(percent) + " cleared a cell");
        if (percent < 0)
            FUZZ_CHECK(filled == 0, "percent " + std::to_string(percent) + " kept a cell");
        const GenerateInputs inputs = ReadGenerateInputs(dialog);
        if (!inputs.seedFromClock) {
            const std::vector<bool> kept = KeptCells(inputs.seed, inputs.percent);
            int keptCount = 0;
            for (int i = 0; i < 81; ++i) {
                keptCount += kept[static_cast<size_t>(i)];
                FUZZ_CHECK(kept[static_cast<size_t>(i)] == (grid[static_cast<size_t>(i)] != '0'),
                           "percent " + std::to_string(inputs.percent) + ", seed " + std::to_string(inputs.seed) +
                               ": cell " + std::to_string(i) + (kept[static_cast<size_t>(i)] ? " cleared" : " kept") +
                               ", " + std::to_string(keptCount) + " kept so far: " + grid);
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnterWorkFolder();  // "Unique" writes its trace to "../Soduco.dump"
    const std::vector<std::string> lines = InputLines(data, size, 3);
    const Setup setup{lines[0], lines.size() > 1 ? lines[1] : std::string(),
                      lines.size() > 2 ? Selection(lines[2]) : 0};

    TextDialog dialog;
    Prepare(dialog, setup);
    const std::vector<std::string> before = Outcome(dialog);
    OnGenerate(dialog);
    if (setup.selection == -1) {
        FUZZ_CHECK(Outcome(dialog) == before, "Generate changed the board with no mode selected");
        return 0;
    }
    CheckPuzzle(dialog, setup);

    // A seed that was typed makes the command repeatable, also while another
    // thread draws from its own generator all along; the clock's seed does not.
    if (!ReadGenerateInputs(dialog).seedFromClock) {
        std::atomic<bool> drawing{false}, stop{false};
        std::thread other([&] {
            SeedRandom(7);
            drawing = true;
            while (!stop)
                NextRandom();
        });
        while (!drawing)
            std::this_thread::yield();
        TextDialog again;
        Prepare(again, setup);
        OnGenerate(again);
        stop = true;
        other.join();
        FUZZ_CHECK(again.CellTexts() == dialog.CellTexts(),
                   "the same seed gave another puzzle while another thread drew");
    }
    return 0;
}
