// kavlet-cli's line reading and ordered output: random lines (puzzles, bad
// lines, lines around and far over the length limit, comments, blank lines,
// carriage returns, no last line end) through the real input reader and the
// ordered run on a random number of threads, batch sizes and window, with a
// worker that is sometimes slow. Every line is answered once, in input
// order, as a plain reading of the input says: a puzzle only when the whole
// line is one, a bad line shown with no control byte left in it.
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "FuzzInput.h"
#include "cli/LineWork.h"
#include "cli/OrderedRun.h"
#include "cli/PuzzleLines.h"
#include "cli/ShownText.h"
#include "formats/BoardLine.h"

namespace {

const char* const kPuzzles[] = {
    "..5..8.2.7.6....1...45.......7.4..51........3......64.1....728.478.3..6.6.2.1.4..",
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179",
    "000000010400000000020000000000050407008000300001090000300400200050100000000806000",
    // Drawn with blanks and bars, as pasted.
    ("5 3 . | . 7 . | . . . 6 . . | 1 9 5 | . . . . 9 8 | . . . | . 6 . 8 . . | . 6 . | . . 3 "
     "4 . . | 8 . 3 | . . 1 7 . . | . 2 . | . . 6 . 6 . | . . . | 2 8 . . . . | 4 1 9 | . . 5 . . . | . 8 . | . 7 9"),
};

// The input text: the bytes as they are, but 0x01 a b stands for
// (256 a + b) % 8200 blanks (lines around the limit of 4096), and 0x02 k for
// one of the puzzles.
std::string InputText(const uint8_t* data, size_t size)
{
    std::string text;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0x01 && i + 2 < size) {
            text.append((256u * data[i + 1] + data[i + 2]) % 8200, ' ');
            i += 2;
        } else if (data[i] == 0x02 && i + 1 < size) {
            text += kPuzzles[data[++i] % 4];
        } else {
            text += static_cast<char>(data[i]);
        }
    }
    return text;
}

bool PlainSkipped(const std::string& text)
{
    return (!text.empty() && text[0] == '#') || text.find_first_not_of(" \t\r") == std::string::npos;
}

// What the run must write, line by line, read plainly from the text.
std::string PlainOutput(const std::string& text)
{
    std::string out;
    long long number = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        const bool cut = line.size() > PuzzleLines::kMaxLineKept;
        if (cut)
            line.resize(PuzzleLines::kMaxLineKept);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (PlainSkipped(line))
            continue;
        Luach board;
        if (!cut && ParseBoardText(line, board))
            out += FormatBoardLine(board) + "\t" + std::to_string(number) + "\n";
        else
            out += ShownText(line) + "\tbad\n";
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    static const std::string folder = EnterWorkFolder();
    const std::string path = folder + "/lines.txt";
    const std::string text = InputText(data + 4, size - 4);
    if (std::FILE* input = std::fopen(path.c_str(), "wb")) {
        std::fwrite(text.data(), 1, text.size(), input);
        std::fclose(input);
    }
    RunSettings settings;
    settings.threads = 1 + data[0] % 6;
    settings.maxBatch = 1 + data[1] % 64;
    settings.batchesPerThread = 1 + data[2] % 3;
    const int slowEvery = data[3] % 8;  // 0: no slow worker

    const ItemWork work = [slowEvery](const InputLine& item, ItemResult& result) {
        if (slowEvery != 0 && item.number % slowEvery == 0)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        ItemResult own;
        Luach board;
        if (ReadPuzzleOrBad(item, board, own)) {
            result.out = FormatBoardLine(board) + "\t" + std::to_string(item.number) + "\n";
            return;
        }
        // The message names the line and says why, on one line of its own.
        const std::string named = "kavlet-cli: " + *item.source + ":" + std::to_string(item.line) + ": not a puzzle: ";
        FUZZ_CHECK(own.bad && own.err.size() > named.size() + 1 && own.err.compare(0, named.size(), named) == 0
                       && own.err.find('\n') == own.err.size() - 1,
                   "a bad line without its message");
        const std::string_view shown(own.out);
        for (size_t i = 0; i + 5 < shown.size(); ++i)
            FUZZ_CHECK(static_cast<unsigned char>(shown[i]) >= 0x20 && shown[i] != 0x7F, "a control byte shown");
        result.out = own.out;
        result.bad = true;  // the message is checked; it stays off the fuzzer's log
    };

    PuzzleLines lines({path});
    std::FILE* out = std::tmpfile();
    FUZZ_CHECK(out != nullptr, "no temporary file for the output");
    const RunOutcome outcome = RunInOrder([&lines](InputLine& item) { return lines.Next(item); }, work, settings, out);
    std::string written;
    std::rewind(out);
    char buffer[65536];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, out)) > 0;)
        written.append(buffer, got);
    std::fclose(out);

    const std::string expected = PlainOutput(text);
    FUZZ_CHECK(!outcome.outputFailed, "the output failed");
    FUZZ_CHECK(lines.Failures() == 0, "the input could not be read");
    if (written != expected) {
        size_t at = 0;
        while (at < written.size() && at < expected.size() && written[at] == expected[at])
            ++at;
        const size_t from = expected.rfind('\n', at) == std::string::npos ? 0 : expected.rfind('\n', at) + 1;
        std::fprintf(stderr, "at %zu of line from %zu: written: [%s]\nexpected: [%s]\n", at, from, written.substr(at > 40 ? at - 40 : 0, 80).c_str(),
                     expected.substr(at > 40 ? at - 40 : 0, 80).c_str());
        PropertyBroken("the output is not every line once, in input order, as read plainly");
    }
    long long bad = 0;
    for (size_t at = expected.find("\tbad\n"); at != std::string::npos; at = expected.find("\tbad\n", at + 1))
        ++bad;
    FUZZ_CHECK(outcome.bad == bad, "the bad lines are not counted once each");
    return 0;
}
