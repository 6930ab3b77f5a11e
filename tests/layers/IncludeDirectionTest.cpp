// The folders of src/ are the layers. A file includes its own folder and the
// folders below it, never one above or beside it, and only src/ui includes Qt.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <algorithm>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each layer and the folders it may include besides its own.
const std::map<std::string, std::vector<std::string>> kBelow = {
    {"base", {}},
    {"model", {"base"}},
    {"controls", {"base", "model"}},
    {"io", {"base", "model"}},
    {"solver", {"base", "model", "controls", "io"}},
    {"generator", {"base", "model", "controls", "io", "solver"}},
    {"commands", {"base", "model", "controls", "io", "solver", "generator"}},
    {"cli", {"base", "model", "controls", "io", "solver", "generator", "commands"}},
    {"ui", {"base", "model", "controls", "io", "solver", "generator", "commands"}},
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
        const std::string from = FirstFolder(include.file);
        const std::string where = include.file + ":" + std::to_string(include.line) + " " + include.text;
        if (IsQt(include.text)) {
            EXPECT_EQ(from, "ui") << "Qt outside src/ui: " << where;
        }
        const std::string to = LayerOf(include.text);
        if (to.empty() || to == from)
            continue;
        const auto below = kBelow.find(from);
        ASSERT_NE(below, kBelow.end()) << where;
        const bool down = std::find(below->second.begin(), below->second.end(), to) != below->second.end();
        EXPECT_TRUE(down) << "includes a layer above or beside it: " << where;
    }
}

TEST(IncludeDirection, TheRuleCatchesAnUpwardInclude)
{
    EXPECT_EQ(LayerOf("\"commands/Grid.h\""), "commands");
    EXPECT_EQ(LayerOf("<string>"), "");
    EXPECT_TRUE(IsQt("<QPushButton>"));
    EXPECT_TRUE(IsQt("<QtWidgets/QDialog>"));
    EXPECT_FALSE(IsQt("<queue>"));
    const auto& solverMay = kBelow.at("solver");
    EXPECT_EQ(std::count(solverMay.begin(), solverMay.end(), "commands"), 0);
}
