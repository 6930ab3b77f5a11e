// The text of one cell button: the one reader of a cell's value, the two
// forms a value is written in, the cell step and digit entry. Every command
// reads and writes cells through these.
#pragma once

#include <string>

#include "controls/Controls.h"
#include "model/TextNumber.h"

// How a value is written: "%d" as commands and the solve write it, or "%2d"
// as the cell step and digit entry write it (" 5").
enum class CellForm { Bare, Padded };

// The value of a cell text as every command reads it: the integer it begins
// with, 0 when it begins with none.
inline int CellValue(const std::string& text)
{
    return IntOrDefault(text, 0);
}

// Sets the text of v in the given form; the texts of the digits are made once.
void WriteCellValue(Control& control, int v, CellForm form = CellForm::Bare);

// Steps cell 9 * row + col (0..80) from 0 up to 9 and back to 0; returns the
// new value. Like a click, it runs no grid check and changes no other control.
int StepCell(int cell, CellButtons& cellButtons);
// The cell (0..80) shows value (0..9), as the cell step writes a value: a
// value typed on a focused cell.
void SetCellValue(int cell, int value, CellButtons& cellButtons);
