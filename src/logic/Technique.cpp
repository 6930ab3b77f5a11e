// The table of techniques: names, levels and weights. Weights are Sudoku
// Explainer's ratings where it has the technique; the others (locked sets,
// finned fish, the single-digit patterns, W-Wing, colouring, Search) are set
// beside the techniques they resemble. The chains come in tiers by length:
// XChain10 is an X-Chain of 9 or 10 candidates, one tenth above XChain8.
// Sue de Coq and the almost-locked-set rungs sit among the chains of
// their length. The forcing chains are weighted by kind: a contradiction below the
// forcing chains of a cell, those below a house's, and dynamic ones (whose
// implications use the whole grid's state) above all the others.
#include "logic/Technique.h"

#include <cstdio>

namespace {

constexpr TechniqueInfo kTable[] = {
    {Technique::FullHouse, "Full house", "a", Level::Easy, 10},
    {Technique::HiddenSingleBox, "Hidden single", "a", Level::Easy, 12},
    {Technique::HiddenSingleLine, "Hidden single", "a", Level::Easy, 15},
    {Technique::NakedSingle, "Naked single", "a", Level::Easy, 23},
    {Technique::Pointing, "Pointing", "a", Level::Medium, 26},
    {Technique::Claiming, "Claiming", "a", Level::Medium, 28},
    {Technique::LockedPair, "Locked pair", "a", Level::Medium, 30},
    {Technique::NakedPair, "Naked pair", "a", Level::Medium, 30},
    {Technique::HiddenPair, "Hidden pair", "a", Level::Medium, 34},
    {Technique::LockedTriple, "Locked triple", "a", Level::Medium, 36},
    {Technique::NakedTriple, "Naked triple", "a", Level::Medium, 36},
    {Technique::HiddenTriple, "Hidden triple", "a", Level::Medium, 40},
    {Technique::XWing, "X-Wing", "an", Level::Hard, 32},
    {Technique::FinnedXWing, "Finned X-Wing", "a", Level::Hard, 34},
    {Technique::SashimiXWing, "Sashimi X-Wing", "a", Level::Hard, 35},
    {Technique::Swordfish, "Swordfish", "a", Level::Hard, 38},
    {Technique::XYWing, "XY-Wing", "an", Level::Hard, 42},
    {Technique::XYZWing, "XYZ-Wing", "an", Level::Hard, 44},
    {Technique::UniqueRectangle1, "Unique rectangle type 1", "a", Level::Hard, 45},
    {Technique::UniqueRectangle2, "Unique rectangle type 2", "a", Level::Hard, 45},
    {Technique::UniqueRectangle3, "Unique rectangle type 3", "a", Level::Hard, 46},
    {Technique::UniqueRectangle4, "Unique rectangle type 4", "a", Level::Hard, 45},
    {Technique::NakedQuad, "Naked quad", "a", Level::Hard, 50},
    {Technique::Jellyfish, "Jellyfish", "a", Level::Hard, 52},
    {Technique::HiddenQuad, "Hidden quad", "a", Level::Hard, 54},
    {Technique::BugPlusOne, "BUG+1", "a", Level::Hard, 56},
    {Technique::Skyscraper, "Skyscraper", "a", Level::Hard, 66},
    {Technique::TwoStringKite, "2-String Kite", "a", Level::Hard, 66},
    {Technique::TurbotFish, "Turbot fish", "a", Level::Hard, 66},
    {Technique::EmptyRectangle, "Empty rectangle", "an", Level::Hard, 66},
    {Technique::WWing, "W-Wing", "a", Level::Hard, 66},
    {Technique::RemotePair, "Remote pair", "a", Level::Hard, 66},
    {Technique::SimpleColouring, "Simple colouring", "a", Level::Hard, 67},
    {Technique::FinnedSwordfish, "Finned Swordfish", "a", Level::Fiendish, 64},
    {Technique::SashimiSwordfish, "Sashimi Swordfish", "a", Level::Fiendish, 64},
    {Technique::FinnedJellyfish, "Finned Jellyfish", "a", Level::Fiendish, 65},
    {Technique::SashimiJellyfish, "Sashimi Jellyfish", "a", Level::Fiendish, 65},
    {Technique::XChain6, "X-Chain", "an", Level::Fiendish, 65},
    {Technique::XChain8, "X-Chain", "an", Level::Fiendish, 66},
    {Technique::XChain10, "X-Chain", "an", Level::Fiendish, 67},
    {Technique::XChain14, "X-Chain", "an", Level::Fiendish, 68},
    {Technique::XChain20, "X-Chain", "an", Level::Fiendish, 69},
    {Technique::XYChain8, "XY-Chain", "an", Level::Fiendish, 66},
    {Technique::XYChain10, "XY-Chain", "an", Level::Fiendish, 67},
    {Technique::XYChain12, "XY-Chain", "an", Level::Fiendish, 68},
    {Technique::XYChain16, "XY-Chain", "an", Level::Fiendish, 69},
    {Technique::XYChain24, "XY-Chain", "an", Level::Fiendish, 70},
    {Technique::Aic6, "Alternating inference chain", "an", Level::Fiendish, 70},
    {Technique::Aic8, "Alternating inference chain", "an", Level::Fiendish, 72},
    {Technique::Aic10, "Alternating inference chain", "an", Level::Fiendish, 74},
    {Technique::Aic14, "Alternating inference chain", "an", Level::Fiendish, 76},
    {Technique::Aic18, "Alternating inference chain", "an", Level::Fiendish, 78},
    {Technique::Aic24, "Alternating inference chain", "an", Level::Fiendish, 80},
    {Technique::SueDeCoq, "Sue de Coq", "a", Level::Fiendish, 68},
    {Technique::AlsXZ, "ALS-XZ", "an", Level::Fiendish, 71},
    {Technique::AlsXYWing, "ALS-XY-Wing", "an", Level::Fiendish, 73},
    {Technique::ContradictionChain, "Contradiction forcing chain", "a", Level::Diabolical, 76},
    {Technique::CellForcingChain, "Cell forcing chains", "a", Level::Diabolical, 82},
    {Technique::HouseForcingChain, "House forcing chains", "a", Level::Diabolical, 85},
    {Technique::DynamicContradiction, "Dynamic contradiction chain", "a", Level::Diabolical, 88},
    {Technique::DynamicCellForcing, "Dynamic cell forcing chains", "a", Level::Diabolical, 92},
    {Technique::DynamicHouseForcing, "Dynamic house forcing chains", "a", Level::Diabolical, 94},
    {Technique::Search, "Search", "a", Level::Beyond, 100},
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

const char* LevelName(Level level)
{
    switch (level) {
    case Level::Easy: return "Easy";
    case Level::Medium: return "Medium";
    case Level::Hard: return "Hard";
    case Level::Fiendish: return "Fiendish";
    case Level::Diabolical: return "Diabolical";
    case Level::Beyond: return "Beyond";
    }
    return "Beyond";
}

const TechniqueInfo& InfoOf(Technique technique)
{
    const size_t index = static_cast<size_t>(technique);
    return kTable[index < sizeof kTable / sizeof kTable[0] ? index : static_cast<size_t>(Technique::Search)];
}

std::string TenthsText(int tenths)
{
    char text[32];
    std::snprintf(text, sizeof text, "%s%d.%d", tenths < 0 ? "-" : "", (tenths < 0 ? -tenths : tenths) / 10,
                  (tenths < 0 ? -tenths : tenths) % 10);
    return text;
}
