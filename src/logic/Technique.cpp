// The table of techniques: names, levels and weights. Weights are Sudoku
// Explainer's ratings where it has the technique; the others (locked sets,
// finned fish, the single-digit patterns, W-Wing, colouring, Search) are set
// beside the techniques they resemble. The chains come in tiers by length:
// XChain10 is an X-Chain of 9 or 10 candidates, one tenth above XChain8.
// Sue de Coq and the almost-locked-set rungs sit among the chains of their
// length. The forcing chains are weighted by kind: a contradiction below
// the forcing chains of a cell, those below a house's, and dynamic ones
// (whose implications use the whole grid's state) above all the others,
// those that also take locked candidates (+) at the top.
#include "logic/Technique.h"


namespace {

constexpr TechniqueInfo kTable[] = {
    {Technique::FullHouse, "Full house", "a", Level::Easy, 10, "a full house"},
    {Technique::HiddenSingleBox, "Hidden single", "a", Level::Easy, 12, "a hidden single"},
    {Technique::HiddenSingleLine, "Hidden single", "a", Level::Easy, 15, "a hidden single"},
    {Technique::NakedSingle, "Naked single", "a", Level::Easy, 23, "a naked single"},
    {Technique::Pointing, "Pointing", "a", Level::Medium, 26, "pointing candidates"},
    {Technique::Claiming, "Claiming", "a", Level::Medium, 28, "claiming candidates"},
    {Technique::LockedPair, "Locked pair", "a", Level::Medium, 30, "a locked pair"},
    {Technique::NakedPair, "Naked pair", "a", Level::Medium, 30, "a naked pair"},
    {Technique::HiddenPair, "Hidden pair", "a", Level::Medium, 34, "a hidden pair"},
    {Technique::LockedTriple, "Locked triple", "a", Level::Medium, 36, "a locked triple"},
    {Technique::NakedTriple, "Naked triple", "a", Level::Medium, 36, "a naked triple"},
    {Technique::HiddenTriple, "Hidden triple", "a", Level::Medium, 40, "a hidden triple"},
    {Technique::XWing, "X-Wing", "an", Level::Hard, 32, "an X-Wing"},
    {Technique::FinnedXWing, "Finned X-Wing", "a", Level::Hard, 34, "a finned X-Wing"},
    {Technique::SashimiXWing, "Sashimi X-Wing", "a", Level::Hard, 35, "a sashimi X-Wing"},
    {Technique::Swordfish, "Swordfish", "a", Level::Hard, 38, "a Swordfish"},
    {Technique::XYWing, "XY-Wing", "an", Level::Hard, 42, "an XY-Wing"},
    {Technique::XYZWing, "XYZ-Wing", "an", Level::Hard, 44, "an XYZ-Wing"},
    {Technique::UniqueRectangle1, "Unique rectangle type 1", "a", Level::Hard, 45, "a unique rectangle"},
    {Technique::UniqueRectangle2, "Unique rectangle type 2", "a", Level::Hard, 45, "a unique rectangle"},
    {Technique::UniqueRectangle3, "Unique rectangle type 3", "a", Level::Hard, 46, "a unique rectangle"},
    {Technique::UniqueRectangle4, "Unique rectangle type 4", "a", Level::Hard, 45, "a unique rectangle"},
    {Technique::NakedQuad, "Naked quad", "a", Level::Hard, 50, "a naked quad"},
    {Technique::Jellyfish, "Jellyfish", "a", Level::Hard, 52, "a Jellyfish"},
    {Technique::HiddenQuad, "Hidden quad", "a", Level::Hard, 54, "a hidden quad"},
    {Technique::BugPlusOne, "BUG+1", "a", Level::Hard, 56, "a BUG+1 (every other cell has two candidates)"},
    {Technique::Skyscraper, "Skyscraper", "a", Level::Hard, 66, "a Skyscraper"},
    {Technique::TwoStringKite, "2-String Kite", "a", Level::Hard, 66, "a 2-String Kite"},
    {Technique::TurbotFish, "Turbot fish", "a", Level::Hard, 66, "a Turbot fish"},
    {Technique::EmptyRectangle, "Empty rectangle", "an", Level::Hard, 66, "an empty rectangle"},
    {Technique::WWing, "W-Wing", "a", Level::Hard, 66, "a W-Wing"},
    {Technique::RemotePair, "Remote pair", "a", Level::Hard, 66, "a remote pair"},
    {Technique::SimpleColouring, "Simple colouring", "a", Level::Hard, 67, "a chain of one digit to colour"},
    {Technique::FinnedSwordfish, "Finned Swordfish", "a", Level::Fiendish, 64, "a finned Swordfish"},
    {Technique::SashimiSwordfish, "Sashimi Swordfish", "a", Level::Fiendish, 64, "a sashimi Swordfish"},
    {Technique::FinnedJellyfish, "Finned Jellyfish", "a", Level::Fiendish, 65, "a finned Jellyfish"},
    {Technique::SashimiJellyfish, "Sashimi Jellyfish", "a", Level::Fiendish, 65, "a sashimi Jellyfish"},
    {Technique::XChain6, "X-Chain", "an", Level::Fiendish, 65, "an X-Chain"},
    {Technique::XChain8, "X-Chain", "an", Level::Fiendish, 66, "an X-Chain"},
    {Technique::XChain10, "X-Chain", "an", Level::Fiendish, 67, "an X-Chain"},
    {Technique::XChain14, "X-Chain", "an", Level::Fiendish, 68, "an X-Chain"},
    {Technique::XChain20, "X-Chain", "an", Level::Fiendish, 69, "an X-Chain"},
    {Technique::XYChain8, "XY-Chain", "an", Level::Fiendish, 66, "an XY-Chain"},
    {Technique::XYChain10, "XY-Chain", "an", Level::Fiendish, 67, "an XY-Chain"},
    {Technique::XYChain12, "XY-Chain", "an", Level::Fiendish, 68, "an XY-Chain"},
    {Technique::XYChain16, "XY-Chain", "an", Level::Fiendish, 69, "an XY-Chain"},
    {Technique::XYChain24, "XY-Chain", "an", Level::Fiendish, 70, "an XY-Chain"},
    {Technique::Aic6, "Alternating inference chain", "an", Level::Fiendish, 70, "an alternating inference chain"},
    {Technique::Aic8, "Alternating inference chain", "an", Level::Fiendish, 72, "an alternating inference chain"},
    {Technique::Aic10, "Alternating inference chain", "an", Level::Fiendish, 74, "an alternating inference chain"},
    {Technique::Aic14, "Alternating inference chain", "an", Level::Fiendish, 76, "an alternating inference chain"},
    {Technique::Aic18, "Alternating inference chain", "an", Level::Fiendish, 78, "an alternating inference chain"},
    {Technique::Aic24, "Alternating inference chain", "an", Level::Fiendish, 80, "an alternating inference chain"},
    {Technique::SueDeCoq, "Sue de Coq", "a", Level::Fiendish, 68, "a Sue de Coq"},
    {Technique::AlsXZ, "ALS-XZ", "an", Level::Fiendish, 71, "two almost locked sets (ALS-XZ)"},
    {Technique::AlsXYWing, "ALS-XY-Wing", "an", Level::Fiendish, 73, "three almost locked sets (ALS-XY-Wing)"},
    {Technique::ContradictionChain, "Contradiction forcing chain", "a", Level::Diabolical, 76,
     "a contradiction forcing chain"},
    {Technique::CellForcingChain, "Cell forcing chains", "a", Level::Diabolical, 82, "cell forcing chains"},
    {Technique::HouseForcingChain, "House forcing chains", "a", Level::Diabolical, 85, "house forcing chains"},
    {Technique::DynamicContradiction, "Dynamic contradiction chain", "a", Level::Diabolical, 88,
     "a dynamic contradiction chain"},
    {Technique::DynamicCellForcing, "Dynamic cell forcing chains", "a", Level::Diabolical, 92,
     "dynamic cell forcing chains"},
    {Technique::DynamicHouseForcing, "Dynamic house forcing chains", "a", Level::Diabolical, 94,
     "dynamic house forcing chains"},
    {Technique::DynamicLockedContradiction, "Dynamic contradiction chain (+)", "a", Level::Diabolical, 95,
     "a dynamic contradiction chain with locked candidates"},
    {Technique::DynamicLockedCellForcing, "Dynamic cell forcing chains (+)", "a", Level::Diabolical, 96,
     "dynamic cell forcing chains with locked candidates"},
    {Technique::DynamicLockedHouseForcing, "Dynamic house forcing chains (+)", "a", Level::Diabolical, 96,
     "dynamic house forcing chains with locked candidates"},
    {Technique::Search, "Search", "a", Level::Beyond, 100, "the next digit by search"},
};

static_assert(sizeof kTable / sizeof kTable[0] == static_cast<size_t>(Technique::kCount),
              "one row for every technique");

constexpr bool RowsInEnumOrder()
{
    for (size_t i = 0; i < sizeof kTable / sizeof kTable[0]; ++i) {
        if (static_cast<size_t>(kTable[i].technique) != i)
            return false;
    }
    return true;
}
static_assert(RowsInEnumOrder(), "the table's rows follow the enum");

}  // namespace

const TechniqueInfo& InfoOf(Technique technique)
{
    const size_t index = static_cast<size_t>(technique);
    return kTable[index < sizeof kTable / sizeof kTable[0] ? index : static_cast<size_t>(Technique::Search)];
}

