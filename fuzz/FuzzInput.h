// Turning a fuzzer's bytes into what a user can put in the dialog: the 81
// cell texts, and the failure report that stops the fuzzer on a broken
// property.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "ui/TextControls.h"

// The cell texts from the input: lines separated by '\n' fill the cells in
// row-major order, so a board file's rows or a puzzle one cell a line work
// as seeds; an input of one line of 81 or more characters gives one
// character a cell, so a puzzle line ("..5..8.2.") works too. Cells left
// over keep their text.
void FillCells(TextDialog& dialog, const uint8_t* data, size_t size);

// Reports a broken property with the given detail and aborts, so that
// libFuzzer saves the input that broke it.
[[noreturn]] void PropertyBroken(const std::string& what);
#define FUZZ_CHECK(condition, what) \
    do {                            \
        if (!(condition))           \
            PropertyBroken(what);   \
    } while (0)
