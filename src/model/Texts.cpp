#include "model/Texts.h"

namespace text {

std::string CheckMessage(int count, int shownCap)
{
    if (count == 0)
        return kCheckNoSolution;
    if (count == 1)
        return kCheckOneSolution;
    if (count > shownCap)
        return std::string(kCheckHead) + "more than " + std::to_string(shownCap) + kCheckTail;
    return kCheckHead + std::to_string(count) + kCheckTail;
}

}  // namespace text
