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
    if (iptElements == -1)
        return 1;

    // A guess step that found no candidate left pushes nothing, so the slot
    // above the top still holds the guess popped last time: start that cell's
    // candidates afresh next time it is reached. After a push the slot may
    // hold a stale retired entry of a cell filled again since; leave it alone.
    Element& above = elements[iptElements + 1];
    if (guessJustPopped && above.row >= 0 && above.col >= 0) {
        tryIndex.At(above.row, above.col) = -1;
        SetCell(Element(above.row, above.col, 0));
    }
    above.Set(-1, -1, 0);

    // Derived entries go with the guess they followed.
    while (elements[iptElements].value >= 0) {
        Element& entry = elements[iptElements];
        entry.value = 0;
        tryIndex.At(entry.row, entry.col) = -1;
        SetCell(Element(entry.row, entry.col, 0));
        --iptElements;
        if (iptElements == -1)
            return 1;
    }

    // The most recent guess: its cursor stays, so the next guess step at this
    // cell goes on with the next candidate of its order.
    Element& guess = elements[iptElements];
    guess.value = 0;
    SetCell(Element(guess.row, guess.col, 0));
    --iptElements;
    guessJustPopped = true;
    return 0;
}
