#include "FuzzInput.h"

#include <cstdio>
#include <cstdlib>

void FillCells(TextDialog& dialog, const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t lineEnd = input.find('\n');
    if (lineEnd == std::string::npos && input.size() >= 81) {
        for (int i = 0; i < 81; ++i)
            dialog.cells[i].SetText(std::string(1, input[static_cast<size_t>(i)]));
        return;
    }
    size_t start = 0;
    for (int i = 0; i < 81 && start <= input.size(); ++i) {
        size_t end = input.find('\n', start);
        if (end == std::string::npos)
            end = input.size();
        dialog.cells[i].SetText(input.substr(start, end - start));
        start = end + 1;
    }
}

void PropertyBroken(const std::string& what)
{
    std::fprintf(stderr, "property broken: %s\n", what.c_str());
    std::abort();
}
