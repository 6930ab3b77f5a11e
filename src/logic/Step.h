// One step of the logical solver as data: the technique, what it places and
// eliminates, and the cells, houses and digits that prove it; and its
// sentence in the usual notation ("r5c5<>2", "r5c7=2", b1-b9, from 1).
#pragma once

#include <string>
#include <vector>

#include "logic/CandidateGrid.h"
#include "logic/Notation.h"
#include "logic/Technique.h"

struct CellDigit {
    int cell = 0;
    int digit = 0;
    bool operator==(const CellDigit& other) const { return cell == other.cell && digit == other.digit; }
};

struct Step {
    Technique technique = Technique::Search;
    std::vector<CellDigit> placements;
    std::vector<CellDigit> eliminations;
    std::vector<int> provingCells;  // the cells whose candidates or digits make the pattern
    std::vector<int> houses;        // the houses it lives in (0-26), the main one first
    DigitMask digits = 0;           // the digits the pattern is about
    std::string chain;              // a chain technique's chain or chains, written out (see Chains.h)

    // Empties every list (keeping their storage, so a reused step does not allocate).
    void Clear();
};

// Receives the instances a finder finds, in its scan order.
class StepSink {
public:
    virtual ~StepSink() = default;
    // True to stop the scan at this instance.
    virtual bool Take(const Step& step) = 0;
};

// "Hidden single: 2 in b5 (r4c5,r6c5) => r5c5=2"; eliminations as
// "r1c7<>2, r1c8<>2".
std::string StepSentence(const Step& step);
// The same in either notation; on the board's names "Hidden single: 2 in
// the box of rows 3-5, columns D-F (E3, E5) => E4=2".
std::string StepSentence(const Step& step, Notation notation);

// Applies the eliminations, then the placements; false when one of them
// does not fit the grid (a placed cell, a missing candidate).
bool ApplyStep(CandidateGrid& grid, const Step& step);
