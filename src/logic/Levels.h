// The levels of the rating in one table: the name the program shows for
// each ("Hard"), the word kavlet-cli takes for it ("hard"), and whether a
// puzzle can be generated to it. The rating, the dialog's level menu and
// kavlet-cli's options and help read the names here.
#pragma once

#include <string>
#include <vector>

// How hard a puzzle is for a person, from the hardest technique it needs.
enum class Level { Easy, Medium, Hard, Fiendish, Diabolical, Beyond };

struct LevelRow {
    Level level;
    const char* name;  // as shown: "Easy"
    const char* word;  // as typed: "easy"
    bool target;       // one of the levels a puzzle is generated to
};

// In the order of the enum.
inline constexpr LevelRow kLevelRows[] = {
    {Level::Easy, "Easy", "easy", true},
    {Level::Medium, "Medium", "medium", true},
    {Level::Hard, "Hard", "hard", true},
    {Level::Fiendish, "Fiendish", "fiendish", true},
    {Level::Diabolical, "Diabolical", "diabolical", true},
    {Level::Beyond, "Beyond", "beyond", false},
};

// "Easy", "Medium", "Hard", "Fiendish", "Diabolical", "Beyond".
const char* LevelName(Level level);
// The target level of a word ("easy" .. "diabolical"); false for any other.
bool ParseLevelWord(const std::string& word, Level& level);
// The words of the target levels, easiest first.
std::vector<std::string> TargetLevelWords();
