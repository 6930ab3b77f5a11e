// Lists of option words for the help.
#include "cli/Choices.h"

// Picks each separator from the word's index: two words give "a or b", one stands alone, none give
// an empty text.
std::string ChoiceList(const std::vector<std::string>& words, const std::string& byDefault)
{
    std::string list;
    for (size_t i = 0; i < words.size(); ++i) {
        if (i > 0)
            list += i + 1 == words.size() ? " or " : ", ";
        list += words[i];
        if (!byDefault.empty() && words[i] == byDefault)
            list += " (default)";
    }
    return list;
}
