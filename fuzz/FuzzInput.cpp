/*
 * Splits raw input bytes at line ends into cell texts or parameter lines, holds one work folder
 * for the whole process, and ends the run when a property fails.
 */
#include "FuzzInput.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "WorkDir.h"

void FillCells(TextDialog& dialog, const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t firstLine = std::min(input.find('\n'), input.size());
    if (firstLine >= 81) {
        for (int i = 0; i < 81; ++i)
            dialog.cells[i].SetText(std::string(1, input[static_cast<size_t>(i)]));
        return;
    }
    size_t start = 0;
    // A start equal to the size still counts: "5\n" also sets cell 1 to an empty text, while "5"
    // moves start to 2 and stops after cell 0.
    for (int i = 0; i < 81 && start <= input.size(); ++i) {
        size_t end = input.find('\n', start);
        if (end == std::string::npos)
            end = input.size();
        dialog.cells[i].SetText(input.substr(start, end - start));
        start = end + 1;
    }
}

std::vector<std::string> InputLines(const uint8_t* data, size_t size, size_t max)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> lines;
    size_t start = 0;
    // With max 3, "50\n7\n1\nx" is cut twice and leaves "1\nx" whole; empty input still yields one
    // empty line, so callers can use lines[0].
    while (lines.size() + 1 < max) {
        const size_t end = input.find('\n', start);
        if (end == std::string::npos)
            break;
        lines.push_back(input.substr(start, end - start));
        start = end + 1;
    }
    lines.push_back(input.substr(start));
    return lines;
}

const std::string& EnterWorkFolder()
{
    // A static object: its folders go when the fuzzer exits normally.
    static ScopedWorkDir folder;
    return folder.Run();
}

void PropertyBroken(const std::string& what)
{
    std::fprintf(stderr, "property broken: %s\n", what.c_str());
    // Abort runs no static destructors, so the work folder stays on disk.
    std::abort();
}
