// The techniques of the ladder, one row each: what a technique is called,
// its level and weight, what a hint tells one to look for, and the finder
// that spots it with the two numbers that pick it out of the finder's
// family (a size, a type, a kind of propagation, a range of lengths; each
// finder's file says what its numbers mean, and 0 where it takes none).
//
//   KAVLET_TECHNIQUE(value, name, article, level, weight in tenths, look for,
//                    finder, n, m)
//
// Weights are Sudoku Explainer's ratings where it has the technique; the
// others (locked sets, finned fish, the single-digit patterns, W-Wing,
// colouring) sit beside the techniques they resemble. The chains come in
// tiers by length: XChain10 is an X-Chain of 9 or 10 candidates, one tenth
// above XChain8. Sue de Coq and the almost-locked-set rungs sit among the
// chains of their length. The forcing chains are weighted by kind: a
// contradiction below the forcing chains of a cell, those below a house's,
// and dynamic ones (whose implications use the whole grid's state) above
// all the others, those that also take locked candidates (+) at the top.
// The ladder tries the rows by level, then weight, so a row may go
// anywhere; of two rows with one level and weight, the upper is tried
// first. Included only by Technique.h, Technique.cpp and Finders.h, each
// with its own KAVLET_TECHNIQUE.

// clang-format off
// Easy
KAVLET_TECHNIQUE(FullHouse, "Full house", "a", Easy, 10, "a full house", FindFullHouse, 0, 0)
KAVLET_TECHNIQUE(HiddenSingleBox, "Hidden single", "a", Easy, 12, "a hidden single", FindHiddenSingle, kBoxHouse, kBoxHouse + 8)
KAVLET_TECHNIQUE(HiddenSingleLine, "Hidden single", "a", Easy, 15, "a hidden single", FindHiddenSingle, kRowHouse, kColumnHouse + 8)
KAVLET_TECHNIQUE(NakedSingle, "Naked single", "a", Easy, 23, "a naked single", FindNakedSingle, 0, 0)
// Medium
KAVLET_TECHNIQUE(Pointing, "Pointing", "a", Medium, 26, "pointing candidates", FindPointing, 0, 0)
KAVLET_TECHNIQUE(Claiming, "Claiming", "a", Medium, 28, "claiming candidates", FindClaiming, 0, 0)
KAVLET_TECHNIQUE(LockedPair, "Locked pair", "a", Medium, 30, "a locked pair", FindLockedSubset, 2, 0)
KAVLET_TECHNIQUE(NakedPair, "Naked pair", "a", Medium, 30, "a naked pair", FindNakedSubset, 2, 0)
KAVLET_TECHNIQUE(HiddenPair, "Hidden pair", "a", Medium, 34, "a hidden pair", FindHiddenSubset, 2, 0)
KAVLET_TECHNIQUE(LockedTriple, "Locked triple", "a", Medium, 36, "a locked triple", FindLockedSubset, 3, 0)
KAVLET_TECHNIQUE(NakedTriple, "Naked triple", "a", Medium, 36, "a naked triple", FindNakedSubset, 3, 0)
KAVLET_TECHNIQUE(HiddenTriple, "Hidden triple", "a", Medium, 40, "a hidden triple", FindHiddenSubset, 3, 0)
// Hard
KAVLET_TECHNIQUE(XWing, "X-Wing", "an", Hard, 32, "an X-Wing", FindFish, 2, 0)
KAVLET_TECHNIQUE(FinnedXWing, "Finned X-Wing", "a", Hard, 34, "a finned X-Wing", FindFinnedFish, 2, false)
KAVLET_TECHNIQUE(SashimiXWing, "Sashimi X-Wing", "a", Hard, 35, "a sashimi X-Wing", FindFinnedFish, 2, true)
KAVLET_TECHNIQUE(Swordfish, "Swordfish", "a", Hard, 38, "a Swordfish", FindFish, 3, 0)
KAVLET_TECHNIQUE(XYWing, "XY-Wing", "an", Hard, 42, "an XY-Wing", FindXYWing, 0, 0)
KAVLET_TECHNIQUE(XYZWing, "XYZ-Wing", "an", Hard, 44, "an XYZ-Wing", FindXYZWing, 0, 0)
KAVLET_TECHNIQUE(UniqueRectangle1, "Unique rectangle type 1", "a", Hard, 45, "a unique rectangle", FindUniqueRectangle, 1, 0)
KAVLET_TECHNIQUE(UniqueRectangle2, "Unique rectangle type 2", "a", Hard, 45, "a unique rectangle", FindUniqueRectangle, 2, 0)
KAVLET_TECHNIQUE(UniqueRectangle3, "Unique rectangle type 3", "a", Hard, 46, "a unique rectangle", FindUniqueRectangle, 3, 0)
KAVLET_TECHNIQUE(UniqueRectangle4, "Unique rectangle type 4", "a", Hard, 45, "a unique rectangle", FindUniqueRectangle, 4, 0)
KAVLET_TECHNIQUE(NakedQuad, "Naked quad", "a", Hard, 50, "a naked quad", FindNakedSubset, 4, 0)
KAVLET_TECHNIQUE(Jellyfish, "Jellyfish", "a", Hard, 52, "a Jellyfish", FindFish, 4, 0)
KAVLET_TECHNIQUE(HiddenQuad, "Hidden quad", "a", Hard, 54, "a hidden quad", FindHiddenSubset, 4, 0)
KAVLET_TECHNIQUE(BugPlusOne, "BUG+1", "a", Hard, 56, "a BUG+1 (every other cell has two candidates)", FindBugPlusOne, 0, 0)
KAVLET_TECHNIQUE(Skyscraper, "Skyscraper", "a", Hard, 66, "a Skyscraper", FindLinkPair, LinkPairShape::Skyscraper, 0)
KAVLET_TECHNIQUE(TwoStringKite, "2-String Kite", "a", Hard, 66, "a 2-String Kite", FindLinkPair, LinkPairShape::Kite, 0)
KAVLET_TECHNIQUE(TurbotFish, "Turbot fish", "a", Hard, 66, "a Turbot fish", FindLinkPair, LinkPairShape::Other, 0)
KAVLET_TECHNIQUE(EmptyRectangle, "Empty rectangle", "an", Hard, 66, "an empty rectangle", FindEmptyRectangle, 0, 0)
KAVLET_TECHNIQUE(WWing, "W-Wing", "a", Hard, 66, "a W-Wing", FindWWing, 0, 0)
KAVLET_TECHNIQUE(RemotePair, "Remote pair", "a", Hard, 66, "a remote pair", FindRemotePair, 0, 0)
KAVLET_TECHNIQUE(SimpleColouring, "Simple colouring", "a", Hard, 67, "a chain of one digit to colour", FindSimpleColouring, 0, 0)
// Fiendish. A chain's number is the most candidates its tier holds.
KAVLET_TECHNIQUE(FinnedSwordfish, "Finned Swordfish", "a", Fiendish, 64, "a finned Swordfish", FindLargeFinnedFish, 3, false)
KAVLET_TECHNIQUE(SashimiSwordfish, "Sashimi Swordfish", "a", Fiendish, 64, "a sashimi Swordfish", FindLargeFinnedFish, 3, true)
KAVLET_TECHNIQUE(FinnedJellyfish, "Finned Jellyfish", "a", Fiendish, 65, "a finned Jellyfish", FindLargeFinnedFish, 4, false)
KAVLET_TECHNIQUE(SashimiJellyfish, "Sashimi Jellyfish", "a", Fiendish, 65, "a sashimi Jellyfish", FindLargeFinnedFish, 4, true)
KAVLET_TECHNIQUE(XChain6, "X-Chain", "an", Fiendish, 65, "an X-Chain", FindXChain, 0, 6)
KAVLET_TECHNIQUE(XChain8, "X-Chain", "an", Fiendish, 66, "an X-Chain", FindXChain, 7, 8)
KAVLET_TECHNIQUE(XChain10, "X-Chain", "an", Fiendish, 67, "an X-Chain", FindXChain, 9, 10)
KAVLET_TECHNIQUE(XChain14, "X-Chain", "an", Fiendish, 68, "an X-Chain", FindXChain, 11, 14)
KAVLET_TECHNIQUE(XChain20, "X-Chain", "an", Fiendish, 69, "an X-Chain", FindXChain, 15, 20)
KAVLET_TECHNIQUE(XYChain8, "XY-Chain", "an", Fiendish, 66, "an XY-Chain", FindXYChain, 0, 8)
KAVLET_TECHNIQUE(XYChain10, "XY-Chain", "an", Fiendish, 67, "an XY-Chain", FindXYChain, 9, 10)
KAVLET_TECHNIQUE(XYChain12, "XY-Chain", "an", Fiendish, 68, "an XY-Chain", FindXYChain, 11, 12)
KAVLET_TECHNIQUE(XYChain16, "XY-Chain", "an", Fiendish, 69, "an XY-Chain", FindXYChain, 13, 16)
KAVLET_TECHNIQUE(XYChain24, "XY-Chain", "an", Fiendish, 70, "an XY-Chain", FindXYChain, 17, 24)
KAVLET_TECHNIQUE(Aic6, "Alternating inference chain", "an", Fiendish, 70, "an alternating inference chain", FindAic, 0, 6)
KAVLET_TECHNIQUE(Aic8, "Alternating inference chain", "an", Fiendish, 72, "an alternating inference chain", FindAic, 7, 8)
KAVLET_TECHNIQUE(Aic10, "Alternating inference chain", "an", Fiendish, 74, "an alternating inference chain", FindAic, 9, 10)
KAVLET_TECHNIQUE(Aic14, "Alternating inference chain", "an", Fiendish, 76, "an alternating inference chain", FindAic, 11, 14)
KAVLET_TECHNIQUE(Aic18, "Alternating inference chain", "an", Fiendish, 78, "an alternating inference chain", FindAic, 15, 18)
KAVLET_TECHNIQUE(Aic24, "Alternating inference chain", "an", Fiendish, 80, "an alternating inference chain", FindAic, 19, 24)
KAVLET_TECHNIQUE(SueDeCoq, "Sue de Coq", "a", Fiendish, 68, "a Sue de Coq", FindSueDeCoq, 0, 0)
KAVLET_TECHNIQUE(AlsXZ, "ALS-XZ", "an", Fiendish, 71, "two almost locked sets (ALS-XZ)", FindAlsXZ, 0, 0)
KAVLET_TECHNIQUE(AlsXYWing, "ALS-XY-Wing", "an", Fiendish, 73, "three almost locked sets (ALS-XY-Wing)", FindAlsXYWing, 0, 0)
// Diabolical
KAVLET_TECHNIQUE(ContradictionChain, "Contradiction forcing chain", "a", Diabolical, 76, "a contradiction forcing chain", FindContradiction, Propagation::Static, 0)
KAVLET_TECHNIQUE(CellForcingChain, "Cell forcing chains", "a", Diabolical, 82, "cell forcing chains", FindCellForcing, Propagation::Static, 0)
KAVLET_TECHNIQUE(HouseForcingChain, "House forcing chains", "a", Diabolical, 85, "house forcing chains", FindHouseForcing, Propagation::Static, 0)
KAVLET_TECHNIQUE(DynamicContradiction, "Dynamic contradiction chain", "a", Diabolical, 88, "a dynamic contradiction chain", FindContradiction, Propagation::Dynamic, 0)
KAVLET_TECHNIQUE(DynamicCellForcing, "Dynamic cell forcing chains", "a", Diabolical, 92, "dynamic cell forcing chains", FindCellForcing, Propagation::Dynamic, 0)
KAVLET_TECHNIQUE(DynamicHouseForcing, "Dynamic house forcing chains", "a", Diabolical, 94, "dynamic house forcing chains", FindHouseForcing, Propagation::Dynamic, 0)
KAVLET_TECHNIQUE(DynamicLockedContradiction, "Dynamic contradiction chain (+)", "a", Diabolical, 95, "a dynamic contradiction chain with locked candidates", FindContradiction, Propagation::DynamicLocked, 0)
KAVLET_TECHNIQUE(DynamicLockedCellForcing, "Dynamic cell forcing chains (+)", "a", Diabolical, 96, "dynamic cell forcing chains with locked candidates", FindCellForcing, Propagation::DynamicLocked, 0)
KAVLET_TECHNIQUE(DynamicLockedHouseForcing, "Dynamic house forcing chains (+)", "a", Diabolical, 96, "dynamic house forcing chains with locked candidates", FindHouseForcing, Propagation::DynamicLocked, 0)
// clang-format on
