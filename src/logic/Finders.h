// The finder of every technique of the ladder, one file each (or one file
// for a family that differs only in size). Each fills step with the first
// instance in its scan order and returns true, or returns false; a step it
// returns always changes the grid.
#pragma once

#include "logic/CandidateGrid.h"
#include "logic/Step.h"

// Easy
bool FindFullHouse(const CandidateGrid& grid, Step& step);
bool FindHiddenSingleBox(const CandidateGrid& grid, Step& step);
bool FindHiddenSingleLine(const CandidateGrid& grid, Step& step);
bool FindNakedSingle(const CandidateGrid& grid, Step& step);
// Medium
bool FindPointing(const CandidateGrid& grid, Step& step);
bool FindClaiming(const CandidateGrid& grid, Step& step);
bool FindLockedPair(const CandidateGrid& grid, Step& step);
bool FindLockedTriple(const CandidateGrid& grid, Step& step);
bool FindNakedPair(const CandidateGrid& grid, Step& step);
bool FindNakedTriple(const CandidateGrid& grid, Step& step);
bool FindNakedQuad(const CandidateGrid& grid, Step& step);
bool FindHiddenPair(const CandidateGrid& grid, Step& step);
bool FindHiddenTriple(const CandidateGrid& grid, Step& step);
bool FindHiddenQuad(const CandidateGrid& grid, Step& step);
// Hard
bool FindXWing(const CandidateGrid& grid, Step& step);
bool FindSwordfish(const CandidateGrid& grid, Step& step);
bool FindJellyfish(const CandidateGrid& grid, Step& step);
bool FindFinnedXWing(const CandidateGrid& grid, Step& step);
bool FindSashimiXWing(const CandidateGrid& grid, Step& step);
bool FindXYWing(const CandidateGrid& grid, Step& step);
bool FindXYZWing(const CandidateGrid& grid, Step& step);
bool FindUniqueRectangle1(const CandidateGrid& grid, Step& step);
bool FindUniqueRectangle2(const CandidateGrid& grid, Step& step);
bool FindUniqueRectangle3(const CandidateGrid& grid, Step& step);
bool FindUniqueRectangle4(const CandidateGrid& grid, Step& step);
bool FindBugPlusOne(const CandidateGrid& grid, Step& step);
bool FindSkyscraper(const CandidateGrid& grid, Step& step);
bool FindTwoStringKite(const CandidateGrid& grid, Step& step);
bool FindTurbotFish(const CandidateGrid& grid, Step& step);
bool FindEmptyRectangle(const CandidateGrid& grid, Step& step);
bool FindWWing(const CandidateGrid& grid, Step& step);
bool FindRemotePair(const CandidateGrid& grid, Step& step);
bool FindSimpleColouring(const CandidateGrid& grid, Step& step);
