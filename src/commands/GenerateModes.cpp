// The mode words, read from their table.
#include "commands/GenerateModes.h"

// Matches the whole word, case included, so "Unique" is refused; index stays untouched when
// nothing matches.
bool ParseModeWord(const std::string& word, int& index)
{
    for (const GenerateMode& mode : kGenerateModes) {
        if (word == mode.word) {
            index = mode.index;
            return true;
        }
    }
    return false;
}

// A mode added to the table appears here too.
std::vector<std::string> ModeWords()
{
    std::vector<std::string> words;
    for (const GenerateMode& mode : kGenerateModes)
        words.push_back(mode.word);
    return words;
}
