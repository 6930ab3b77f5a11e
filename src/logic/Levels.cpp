// The level names, read from their table.
#include "logic/Levels.h"

const char* LevelName(Level level)
{
    for (const LevelRow& row : kLevelRows) {
        if (row.level == level)
            return row.name;
    }
    // A value without a row gets Beyond's name; indexing by the enum value relies on the table
    // keeping the enum's order.
    return kLevelRows[static_cast<int>(Level::Beyond)].name;
}

bool ParseLevelWord(const std::string& word, Level& level)
{
    for (const LevelRow& row : kLevelRows) {
        // The match is exact, so "Easy" fails, and so does "beyond", whose row is no target. On
        // failure level is left unchanged.
        if (row.target && word == row.word) {
            level = row.level;
            return true;
        }
    }
    return false;
}

std::vector<std::string> TargetLevelWords()
{
    std::vector<std::string> words;
    for (const LevelRow& row : kLevelRows) {
        if (row.target)
            words.push_back(row.word);
    }
    return words;
}
