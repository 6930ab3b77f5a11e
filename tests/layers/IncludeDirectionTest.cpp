// The folders of src/ are the layers. A file includes its own folder and the
// folders below it, never one above or beside it, and only src/ui includes Qt.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <utility>
#include <algorithm>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The layers from the bottom up; each may include the folders before it.
// Two pairs stand side by side and may not include each other: controls
// and io, cli and ui. The formats sit under io: pure bytes, no system call.
const std::vector<std::string> kLayersFromTheBottom = {
    "base", "model", "formats", "controls", "io", "solver", "logic", "generator", "board", "commands", "session", "cli", "ui",
};
const std::vector<std::pair<std::string, std::string>> kSideBySide = {{"controls", "io"}, {"cli", "ui"}};

std::map<std::string, std::vector<std::string>> LayersBelow()
{
    std::map<std::string, std::vector<std::string>> below;
    for (size_t i = 0; i < kLayersFromTheBottom.size(); ++i) {
        std::vector<std::string>& may = below[kLayersFromTheBottom[i]];
        for (size_t j = 0; j < i; ++j) {
            const std::pair<std::string, std::string> pair{kLayersFromTheBottom[j], kLayersFromTheBottom[i]};
            if (std::find(kSideBySide.begin(), kSideBySide.end(), pair) == kSideBySide.end())
                may.push_back(kLayersFromTheBottom[j]);
        }
    }
    return below;
}

const std::map<std::string, std::vector<std::string>> kBelow = LayersBelow();

// The headers of the C++ standard library, which every layer may include.
const std::set<std::string> kStandardHeaders = {
    "algorithm", "array", "atomic", "bitset", "cassert", "cctype", "cerrno", "chrono", "climits", "cmath",
    "condition_variable", "cstddef", "cstdint", "cstdio", "cstdlib", "cstring", "ctime", "deque", "exception",
    "functional", "initializer_list", "iterator", "limits", "map", "memory", "mutex", "numeric", "optional",
    "random", "set", "sstream", "string", "string_view", "system_error", "thread", "tuple", "type_traits",
    "unordered_map", "unordered_set", "utility", "vector", "csignal", "iomanip", "ostream", "istream", "fstream",
    "iostream", "future", "queue", "stack",
};

// Headers beyond the standard library, each with the one layer that may
// include it: the operating system's only in io, vector instructions only in
// the base, the command-line parser only in cli. Qt goes by IsQt.
const std::vector<std::pair<std::regex, std::string>> kOutsideHeaders = {
    {std::regex(R"(^<(unistd|fcntl|spawn|pthread|signal|dirent|poll|termios|errno|time|stdio|stdlib)\.h>$)"), "io"},
    {std::regex(R"(^<sys/.*>$)"), "io"},
    {std::regex(R"(^<filesystem>$)"), "io"},
    {std::regex(R"(^<[a-z]*intrin\.h>$)"), "base"},
    {std::regex(R"(^<CLI/.*>$)"), "cli"},
    {std::regex(R"(^<zlib\.h>$)"), "formats"},
};

struct Include {
    std::string file;
    int line;
    std::string text;
};

std::vector<Include> IncludesUnder(const fs::path& root)
{
    static const std::regex include(R"(^\s*#\s*include\s*([<"][^>"]+[>"]))");
    std::vector<Include> found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".h" && extension != ".cpp")
            continue;
        std::ifstream in(entry.path());
        std::string text;
        for (int line = 1; std::getline(in, text); ++line) {
            std::smatch match;
            if (std::regex_search(text, match, include))
                found.push_back({fs::relative(entry.path(), root).string(), line, match[1]});
        }
    }
    return found;
}

std::string FirstFolder(const std::string& path)
{
    return path.substr(0, path.find('/'));
}

// A project header ("layer/File.h"), or empty for a system or Qt header.
std::string LayerOf(const std::string& include)
{
    if (include.front() != '"')
        return std::string();
    const std::string path = include.substr(1, include.size() - 2);
    return path.find('/') == std::string::npos ? std::string() : FirstFolder(path);
}

bool IsQt(const std::string& include)
{
    static const std::regex qt(R"(^<Q[A-Za-z]*(/.*)?>$)");
    return std::regex_match(include, qt);
}

// For a header outside the project, the one layer that may include it:
// "any" for the standard library, "ui" for Qt, "none" for a header the
// table does not know.
std::string SystemHeaderLayer(const std::string& include)
{
    if (include.front() != '<')
        return std::string();
    if (kStandardHeaders.count(include.substr(1, include.size() - 2)) == 1)
        return std::string();
    if (IsQt(include))
        return std::string();  // checked on its own
    for (const auto& [pattern, layer] : kOutsideHeaders) {
        if (std::regex_match(include, pattern))
            return layer;
    }
    return "none (add it to the table)";
}

// Why an include breaks the layers, or empty when it keeps to them.
std::string BrokenRule(const Include& include)
{
    const std::string from = FirstFolder(include.file);
    if (IsQt(include.text) && from != "ui")
        return "Qt outside src/ui";
    const std::string system = SystemHeaderLayer(include.text);
    if (!system.empty() && from != system)
        return "a header only " + system + " may include";
    const std::string to = LayerOf(include.text);
    if (to.empty() || to == from)
        return std::string();
    const auto below = kBelow.find(from);
    if (below == kBelow.end())
        return "a folder that is no layer";
    if (std::find(below->second.begin(), below->second.end(), to) == below->second.end())
        return "includes a layer above or beside it";
    return std::string();
}

}  // namespace

TEST(IncludeDirection, EveryFolderIsALayer)
{
    for (const auto& entry : fs::directory_iterator(KAVLET_SOURCE_DIR "/src")) {
        if (entry.is_directory()) {
            EXPECT_EQ(kBelow.count(entry.path().filename().string()), 1u) << entry.path();
        }
    }
}

TEST(IncludeDirection, IncludesPointDownAndOnlyTheUiIncludesQt)
{
    const std::vector<Include> includes = IncludesUnder(KAVLET_SOURCE_DIR "/src");
    ASSERT_FALSE(includes.empty());
    for (const Include& include : includes) {
        const std::string broken = BrokenRule(include);
        EXPECT_TRUE(broken.empty()) << broken << ": " << include.file << ":" << include.line << " " << include.text;
    }
}

TEST(IncludeDirection, PlantedIncludesAreCaught)
{
    struct Case {
        const char* file;
        const char* text;
        bool allowed;
    };
    const Case cases[] = {
        {"formats/TraceBlock.h", "<unistd.h>", false},
        {"formats/BoardLine.cpp", "<sys/stat.h>", false},
        {"formats/BoardLine.cpp", "<filesystem>", false},
        {"formats/BoardLine.cpp", "\"io/Fd.h\"", false},
        {"formats/BoardLine.cpp", "\"model/Luach.h\"", true},
        {"io/BoardFile.cpp", "\"formats/BoardFileText.h\"", true},
        {"io/Fd.cpp", "<pthread.h>", true},
        {"io/TraceFile.cpp", "\"controls/Control.h\"", false},
        {"controls/TextControl.cpp", "\"formats/BoardLine.h\"", true},
        {"solver/Soduco.cpp", "<fcntl.h>", false},
        {"solver/Soduco.cpp", "\"commands/Grid.h\"", false},
        {"commands/Solve.cpp", "<QPushButton>", false},
        {"ui/KavletDlg.cpp", "<QtWidgets/QDialog>", true},
        {"model/Luach.cpp", "<string>", true},
        {"model/Luach.cpp", "<boost/any.hpp>", false},
        {"cli/KavletCli.cpp", "<CLI/CLI.hpp>", true},
        {"cli/KavletCli.cpp", "\"ui/KavletDlg.h\"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BrokenRule({c.file, 1, c.text}).empty(), c.allowed) << c.file << " " << c.text;
}

TEST(IncludeDirection, TheRuleCatchesAnUpwardInclude)
{
    EXPECT_EQ(LayerOf("\"commands/Grid.h\""), "commands");
    EXPECT_EQ(LayerOf("<string>"), "");
    EXPECT_TRUE(IsQt("<QPushButton>"));
    EXPECT_TRUE(IsQt("<QtWidgets/QDialog>"));
    EXPECT_FALSE(IsQt("<queue>"));
    EXPECT_EQ(SystemHeaderLayer("<fcntl.h>"), "io");
    EXPECT_EQ(SystemHeaderLayer("<sys/stat.h>"), "io");
    EXPECT_EQ(SystemHeaderLayer("<string>"), "");
    EXPECT_EQ(kBelow.at("io").size(), 3u);  // base, model and formats, not controls
    const auto& solverMay = kBelow.at("solver");
    EXPECT_EQ(std::count(solverMay.begin(), solverMay.end(), "commands"), 0);
}
