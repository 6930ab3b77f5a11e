/*
 * Builds the messages that carry numbers or names by joining them to the fixed pieces from the
 * header. Scores pass through TenthsText and hints through HintText, so a change to either shows
 * in every message built on it.
 */
#include "model/Texts.h"

namespace text {

std::string CheckText(int count, int shownCap)
{
    if (count == 0)
        return kCheckNoSolution;
    if (count == 1)
        return kCheckOneSolution;
    // With a cap of 1008, a count of 1008 is still shown exactly and 1009 reads as more than 1008.
    if (count > shownCap)
        return std::string(kCheckHead) + "more than " + std::to_string(shownCap) + kCheckTail;
    return kCheckHead + std::to_string(count) + kCheckTail;
}

std::string TenthsText(int tenths)
{
    // The sign is split off first because -5 / 10 is 0 and would lose it; -5 gives size 5, then
    // "-0.5".
    const int size = tenths < 0 ? -tenths : tenths;
    return (tenths < 0 ? "-" : "") + std::to_string(size / 10) + "." + std::to_string(size % 10);
}

std::string RateText(const std::string& level, int scoreTenths, const std::string& technique, int steps)
{
    return kRateHead + level + ", " + TenthsText(scoreTenths) + " (" + technique + "), " + std::to_string(steps) +
           (steps == 1 ? " step." : " steps.");
}

std::string RateWithErText(const std::string& level, int scoreTenths, const std::string& technique, int steps,
                           int erTenths, int epTenths, int edTenths)
{
    std::string text = RateText(level, scoreTenths, technique, steps);
    // Takes off RateText's closing full stop so that the sentence can run on: "31 steps." becomes
    // "31 steps; ER 4.2/1.2/1.2."
    text.pop_back();
    return text + "; ER " + TenthsText(erTenths) + "/" + TenthsText(epTenths) + "/" + TenthsText(edTenths) + ".";
}

std::string HintText(const std::string& words)
{
    return kHintHead + words;
}

std::string HintLookForText(const std::string& lookFor, const std::string& where)
{
    // An empty where drops the word "in" as well.
    return HintText("look for " + lookFor + (where.empty() ? "" : " in " + where) + ".");
}

std::string HintSearchText(const std::string& cell)
{
    return HintText("no technique goes on from here; the next digit needs a search, try " + cell + ".");
}

std::string HintCulpritText(int digit, const std::string& cell)
{
    return HintText("this board has no solution; without the " + std::to_string(digit) + " in " + cell +
                    " it has one.");
}

std::string GeneratedText(const std::string& level, int scoreTenths, const std::string& technique, int seed)
{
    return kGeneratedHead + level + ", " + TenthsText(scoreTenths) + " (" + technique + "), seed " +
           std::to_string(seed) + ".";
}

std::string NoPuzzleGeneratedText(int seed)
{
    return kGeneratedNone + std::to_string(seed) + ".";
}

}  // namespace text
