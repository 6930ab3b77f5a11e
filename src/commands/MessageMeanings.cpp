/*
 * Explains in plain words what the message box and the solutions box show. A message is first
 * looked up whole in a fixed table, then tried as a solution count, whose number varies and so
 * cannot be a table entry; an empty text and everything else get general answers. Nothing here
 * reads the dialog or keeps state.
 */
#include "commands/MessageMeanings.h"

namespace {

struct Meaning {
    const char* message;
    const char* meaning;
};

// An entry is found only when its first text equals the message character for character, so a
// message reworded elsewhere must be reworded here too, or it falls through to the general answer.
constexpr Meaning kMeanings[] = {
    {"Finished",
     "The board is complete. Solutions shows how many solutions the search found (1 for a proper puzzle) and the grid "
     "the last of them; a count of 0 means the complete board breaks the rules."},
    {"Err.No.6: No solution- Empty stack.", "Every guess has been tried and none led to a solution."},
    {"Err.No.5: Too many trials.>10",
     "The search stopped after 20003 steps before it had tried everything; puzzles with very few digits often need "
     "more. A solution found before that is still shown, and Solutions counts those found so far, only a lower "
     "bound. Undo (Ctrl+Z) gives back the puzzle."},
    {"Err.No.10: Bad Soduco", "A cell holds something other than 0 to 9, such as a -3 mark."},
    {"Err.No.1: Un-defined Board Numbers-Collision.", "The puzzle repeats a digit; the cell marked -3 shows where."},
    {"Err.No.3: Numbers-Collision.", "The puzzle repeats a digit; the cell marked -3 shows where."},
    {"Err.No.9: Un-defined Board Numbers-Collision.", "The search ended on a board that repeats a digit."},
    {"Err.No.14: Bad board file.",
     "The file holds neither nine integers nor a board on one line; the board is as it was."},
    {"Err.No.15: Bad board text.",
     "The pasted text is no board: it needs exactly 81 cells, digits 1 to 9 and 0 or . for an empty cell; the board "
     "is as it was."},
    {"Err.No.2: No Backward.", "The generator could not fill the board."},
    {"Check: one solution.", "The puzzle has exactly one solution: it is a proper puzzle."},
    {"Check: no solution.", "No way to fill the board keeps to the rules; the digits given already rule each other out."},
    {"Check: more than 1008 solutions.",
     "The puzzle has far too few digits: the count stopped after 1008 solutions."},
};

// "Check: N solutions.", N from 2 to 1008.
bool IsSeveralSolutions(const std::string& message)
{
    const std::string head = "Check: ", tail = " solutions.";
    // The strict length test leaves room for at least one character between head (7) and tail
    // (11), and keeps the subtraction below from wrapping on a short text. "Check: solutions." has
    // 17 characters, with one blank serving both head and tail, and is refused here.
    if (message.size() <= head.size() + tail.size() || message.compare(0, head.size(), head) != 0 ||
        message.compare(message.size() - tail.size(), tail.size(), tail) != 0)
        return false;
    // "Check: 12 solutions." has 20 characters, so 20 - 7 - 11 = 2 of them, "12", are taken from
    // position 7.
    const std::string number = message.substr(head.size(), message.size() - head.size() - tail.size());
    return number.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

std::string MessageMeaning(const std::string& message)
{
    for (const Meaning& entry : kMeanings) {
        if (message == entry.message)
            return entry.meaning;
    }
    // "Check: more than 1008 solutions." has this head and tail too, but the table has already
    // answered it, and its middle is not all digits.
    if (IsSeveralSolutions(message))
        return "The puzzle has that many solutions, so it is not yet a proper puzzle; the highlighted cells are where "
               "two of them differ. A digit in one of them narrows it down.";
    if (message.empty())
        return "The outcome of the last command shows here.";
    // Messages with no entry end here, such as "Rate: not unique."
    return "A message of the last command; the one left at the end of a solve tells its outcome.";
}

std::string SolutionsMeaning()
{
    return "How many solutions the last GO - Solve, Check puzzle or Show solution found; the count stops at 1008.";
}
