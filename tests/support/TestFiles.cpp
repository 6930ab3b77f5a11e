/*
 * Writes whole files and lists folders through the standard library.
 */
#include "TestFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

void WriteText(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> FolderNames(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // directory_iterator promises no order, so sorting lets tests compare lists directly.
    std::sort(names.begin(), names.end());
    return names;
}
