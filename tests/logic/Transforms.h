// Equivalence transformations of a board for the logic tests: digits
// relabelled, rows swapped inside their band, bands swapped, the board
// transposed; each drawn from a repeatable sequence.
#pragma once

#include "TestDraws.h"
#include "model/Luach.h"

struct Transform {
    int digit[10];   // digit[d] is d's new label; digit[0] = 0
    int row[9];      // the new row of row r
    int column[9];   // the new column of column c
    bool transpose = false;
};

Transform RandomTransform(TestDraws& draw);
Luach Transformed(const Luach& board, const Transform& t);
// The cell (0-80) that cell becomes.
int TransformedCell(int cell, const Transform& t);
