// The decision stack: pushes by the guess step and the passes, and the unwind
// back to the most recent guess.
#include "solver/Soduco.h"

void Soduco::PushGuess(Element e, Niple order)
{
    ++iptElements;
    elements[iptElements].Set(e.row, e.col, e.value);
    candidates[9 * e.row + e.col] = order;
    guessJustPopped = false;
}

int Soduco::Unwind()
{
    return UnwindWith([](int, int, int) {});
}
