// Small file helpers for tests that work in a ScopedWorkDir.
#pragma once

#include <string>
#include <vector>

// Writes text to path as it stands (binary), replacing what was there.
void WriteText(const std::string& path, const std::string& text);
// The names in a folder, sorted.
std::vector<std::string> FolderNames(const std::string& folder);
