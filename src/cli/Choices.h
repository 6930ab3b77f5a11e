// The words an option of kavlet-cli takes, as its help lists them:
// "none, rotate180 (default), rotate90, mirror or diagonal".
#pragma once

#include <string>
#include <vector>

// The words joined by ", " and a last " or ", the one equal to byDefault
// (if any) followed by " (default)".
std::string ChoiceList(const std::vector<std::string>& words, const std::string& byDefault = "");
