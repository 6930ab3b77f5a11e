// The forcing chains' engine: one assumption (a candidate true, or false)
// followed on a copy of the grid's candidates, in fixed arrays and bit
// masks, until nothing more follows or something breaks (a cell without a
// candidate, a house without a place for a digit, a candidate both true and
// false). A true candidate clears its cell and its digit from the peers; a
// cell left with one candidate, or a house with one place for a digit,
// makes that candidate true. Static propagation takes those singles only
// where the grid itself already had two (a strong link); dynamic
// propagation takes every single the assumptions leave.
//
// A forcing chain is written fact by fact: "r1c1=5 => r1c2<>5 => r3c2=5".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "logic/CandidateGrid.h"

enum class Propagation { Static, Dynamic, DynamicLocked };

// What one assumption leads to.
struct Branch {
    bool broken = false;           // it ends in a contradiction
    int effort = 0;                // facts derived: a measure of the chain's length
    DigitMask gone[81];            // the grid's candidates it removes (not the digits it places)
    std::uint8_t placed[81];       // the digits it places in the grid's empty cells, 0 elsewhere
};

// Every candidate of a grid followed true and false, once per grid and kind
// of propagation (kept per thread for the rungs that ask next).
struct ForcingAnalysis {
    Branch whenTrue[729];          // index cell * 9 + digit - 1; for candidates of the grid only
    bool brokenWhenFalse[729];
    int effortWhenFalse[729];
};
const ForcingAnalysis& AnalyseForcing(const CandidateGrid& grid, Propagation kind);

// The chain of facts from the assumption (cell=digit when assumedTrue, else
// cell<>digit) to the fact (target, true or not) it leads to, or, with
// target -1, to the contradiction it ends in. cells gets the chain's cells
// (without repeats, appended).
std::string ForcingChainText(const CandidateGrid& grid, Propagation kind, int cell, int digit, bool assumedTrue,
                             int targetCell, int targetDigit, bool targetTrue, std::vector<int>& cells);
