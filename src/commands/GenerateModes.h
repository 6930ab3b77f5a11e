// The two modes of Generate in one table: the mode list's index of each
// (its items are sorted, so "Multiple" is 0 and "Unique" 1), the list's
// item and the word kavlet-cli takes. The command, the dialog's list and
// kavlet-cli's option read them here.
#pragma once

#include <string>
#include <vector>

#include "model/Texts.h"

constexpr int kModeMultiple = 0;
constexpr int kModeUnique = 1;

struct GenerateMode {
    int index;         // the mode list's selection
    const char* item;  // the mode list's text
    const char* word;  // kavlet-cli's --mode
};

// "Unique" first: the order the help names them in.
inline constexpr GenerateMode kGenerateModes[] = {
    {kModeUnique, text::kModeUnique, "unique"},
    {kModeMultiple, text::kModeMultiple, "multiple"},
};

// The mode list's index of a word; false when the word is neither.
bool ParseModeWord(const std::string& word, int& index);
// The words, in the table's order.
std::vector<std::string> ModeWords();
