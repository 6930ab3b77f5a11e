/*
 * Locates the test data, reads and writes puzzle files and holds two fixed boards. Each path goes
 * through FolderOr, which asks the environment anew on every call.
 */
#include "Puzzles.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "TestFiles.h"

namespace {

std::string FolderOr(const char* variable, const char* fallback)
{
    const char* value = std::getenv(variable);
    // A variable set to the empty string counts as unset.
    return value && *value ? value : fallback;
}

}  // namespace

std::string PuzzleSetPath(const std::string& fileName)
{
    return TestDataPath("puzzles/" + fileName);
}

std::string TestDataPath(const std::string& fileName)
{
    return FolderOr("KAVLET_TEST_DATA", KAVLET_DEFAULT_TEST_DATA) + "/" + fileName;
}

std::vector<std::string> LoadPuzzles(const std::string& path)
{
    std::vector<std::string> puzzles;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        // A file with CRLF line ends leaves '\r' on each line; the line would then have 82
        // characters and be dropped below.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Lines of another length are skipped silently, and the characters themselves are not
        // checked.
        if (line.size() == 81)
            puzzles.push_back(line);
    }
    return puzzles;
}

std::vector<std::string> SamplePuzzles(const std::vector<std::string>& all, size_t count)
{
    if (all.size() <= count)
        return all;
    std::vector<std::string> sample;
    // The division rounds down: 250 puzzles and count 100 give step 2, so indices 0, 2, ... 198
    // are taken and the size test ends the loop before the tail.
    const size_t step = all.size() / count;
    for (size_t i = 0; i < all.size() && sample.size() < count; i += step)
        sample.push_back(all[i]);
    return sample;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const char kExactly1008Solutions[] =
    "......9.2...19....1..3......5.7....342.8............5.9....72....741.6.5.......79";
const char kExactly1009Solutions[] =
    ".......1.6..1.53.8.9..4.5.78..7.1.2...6........3.......6..3.28.2.......5......1..";

void WritePuzzles(const std::string& path, const std::vector<std::string>& puzzles)
{
    std::string lines;
    for (const std::string& puzzle : puzzles)
        lines += puzzle + "\n";
    WriteText(path, lines);
}
