// Turning a fuzzer's bytes into what a user can put in the dialog: the 81
// cell texts; the working folder of the targets that write files; and the
// failure report that stops the fuzzer on a broken property.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/TextControls.h"

// The cell texts from the input: lines separated by '\n' fill the cells in
// row-major order, so a board file's rows or a puzzle one cell a line work
// as seeds; an input whose first line has 81 or more characters gives one
// character a cell, so a puzzle line ("..5..8.2.") works too. Cells left
// over keep their text.
void FillCells(TextDialog& dialog, const uint8_t* data, size_t size);

// The lines of the input, split at '\n' (no line end kept); at most max
// lines, the last one taking the rest of the input.
std::vector<std::string> InputLines(const uint8_t* data, size_t size, size_t max);

// Makes "<tmp>/kavlet-XXXXXX/run" the working folder on the first call, once
// per process, so that the trace "../Soduco.dump" and any file a target
// writes stay in a folder of their own; it is removed when the process ends.
// Returns the path of the run folder.
const std::string& EnterWorkFolder();

// Reports a broken property with the given detail and aborts, so that
// libFuzzer saves the input that broke it.
[[noreturn]] void PropertyBroken(const std::string& what);
#define FUZZ_CHECK(condition, what) \
    do {                            \
        if (!(condition))           \
            PropertyBroken(what);   \
    } while (0)
