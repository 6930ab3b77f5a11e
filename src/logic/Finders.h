// The finder of every technique of the ladder, one file each (or one file
// for a family that differs only in size). Each fills step with the first
// instance in its scan order and returns true, or returns false; with a
// sink, each instance in turn goes to the sink (see TechniqueFinder in
// Ladder.h). A step it gives always changes the grid.
#pragma once

#include "logic/CandidateGrid.h"
#include "logic/Step.h"

// Easy
bool FindFullHouse(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindHiddenSingleBox(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindHiddenSingleLine(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindNakedSingle(const CandidateGrid& grid, Step& step, StepSink* sink);
// Medium
bool FindPointing(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindClaiming(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindLockedPair(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindLockedTriple(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindNakedPair(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindNakedTriple(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindNakedQuad(const CandidateGrid& grid, Step& step, StepSink* sink);
// Two digits of one house whose places together are just two cells. FindHidden writes each try
// into step before it knows whether anything goes, so after false step may still hold a try that
// eliminated nothing and must not be read as a result.
bool FindHiddenPair(const CandidateGrid& grid, Step& step, StepSink* sink);
// The three digits need not each stand in all three cells. Places {0, 4}, {4, 7} and {0, 7} in one
// house have the union {0, 4, 7}, which is three cells for three digits, so every other candidate
// leaves those cells.
bool FindHiddenTriple(const CandidateGrid& grid, Step& step, StepSink* sink);
// Looks only at houses with at least five empty cells, since four digits in the last four empty
// cells leave nothing else to remove.
bool FindHiddenQuad(const CandidateGrid& grid, Step& step, StepSink* sink);
// Hard
bool FindXWing(const CandidateGrid& grid, Step& step, StepSink* sink);
// Each of the three base lines has two or three places, and their union must be exactly three
// cover lines. Rows with places {1, 4}, {4, 8} and {1, 8} qualify, though none of them fills all
// three columns.
bool FindSwordfish(const CandidateGrid& grid, Step& step, StepSink* sink);
// Size four is the upper limit in Fish.cpp: its technique table ends there and its array of chosen
// lines has four entries, so a larger fish needs both to grow.
bool FindJellyfish(const CandidateGrid& grid, Step& step, StepSink* sink);
// With places {1, 7} in row 0 and {1, 6, 7} in row 4 (counted from 0), the covers are columns 1
// and 7 and the fin is at row 4, column 6. Only cells of the covers in the fin's box can lose the
// digit, here rows 3 and 5 of column 7.
bool FindFinnedXWing(const CandidateGrid& grid, Step& step, StepSink* sink);
// Runs the same search as the finned X-Wing but keeps the choices that one refuses, so a given
// choice of bases and covers belongs to one of the two. If row 4 above had only places {1, 6}, it
// would keep one place in the covers and the choice would count here.
bool FindSashimiXWing(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindXYWing(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindXYZWing(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindUniqueRectangle1(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindUniqueRectangle2(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindUniqueRectangle3(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindUniqueRectangle4(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindBugPlusOne(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindSkyscraper(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindTwoStringKite(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindTurbotFish(const CandidateGrid& grid, Step& step, StepSink* sink);
// Example, counted from 0: box 0 holds the digit at (0, 1) and (2, 0), and column 6 holds it only
// in rows 0 and 5. The digit at (5, 0) would clear (2, 0) and force (0, 6), which clears (0, 1),
// so it leaves cell 9 * 5 + 0 = 45. The far end of the link must lie outside the box's band, or
// stack when swapped.
bool FindEmptyRectangle(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindWWing(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindRemotePair(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindSimpleColouring(const CandidateGrid& grid, Step& step, StepSink* sink);
// Fiendish
bool FindFinnedSwordfish(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindSashimiSwordfish(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindFinnedJellyfish(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindSashimiJellyfish(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindXChain6(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindXChain8(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindXChain10(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindXChain14(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindXChain20(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindXYChain8(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindXYChain10(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindXYChain12(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindXYChain16(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindXYChain24(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindAic6(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindAic8(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindAic10(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindAic14(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindAic18(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindAic24(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindSueDeCoq(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindAlsXZ(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindAlsXYWing(const CandidateGrid& grid, Step& step, StepSink* sink);
// Diabolical
bool FindContradictionChain(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindCellForcingChain(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindHouseForcingChain(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindDynamicContradiction(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindDynamicCellForcing(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindDynamicHouseForcing(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindDynamicLockedContradiction(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindDynamicLockedCellForcing(const CandidateGrid& grid, Step& step, StepSink* sink);
bool FindDynamicLockedHouseForcing(const CandidateGrid& grid, Step& step, StepSink* sink);
