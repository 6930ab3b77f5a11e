/*
 * Builds the check and rating messages from the shared text pieces and the numbers passed in.
 */
#include "model/Texts.h"

namespace text {

std::string CheckMessage(int count, int shownCap)
{
    if (count == 0)
        return kCheckNoSolution;
    if (count == 1)
        return kCheckOneSolution;
    // With a cap of 1008, a count of 1008 is still given exactly and 1009 reads "more than 1008".
    if (count > shownCap)
        return std::string(kCheckHead) + "more than " + std::to_string(shownCap) + kCheckTail;
    return kCheckHead + std::to_string(count) + kCheckTail;
}

std::string RateMessage(const std::string& level, int scoreTenths, const std::string& technique, int steps)
{
    return kRateHead + level + ", " + std::to_string(scoreTenths / 10) + "." + std::to_string(scoreTenths % 10) + " (" +
           technique + "), " + std::to_string(steps) + (steps == 1 ? " step." : " steps.");
}

}  // namespace text
