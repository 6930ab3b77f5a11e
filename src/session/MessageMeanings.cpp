/*
 * Maps the text of the message box to an explanation and tells which messages are the program's
 * own. MessageMeaning tries exact matches in a table, then the counted form of a check message,
 * then the empty text, and ends with a general line, so it has an answer for every input.
 * IsOwnMessage goes mainly by how a message begins. Nothing is stored between calls.
 */
#include "session/MessageMeanings.h"

#include "model/Texts.h"

namespace {

struct Meaning {
    const char* message;
    const char* meaning;
};

// Rows are matched by the complete message, so a text that varies, such as one with a number in
// it, needs a test of its own like IsSeveralSolutions. A message without a row falls through to
// the later cases.
constexpr Meaning kMeanings[] = {
    {text::kFinished,
     "The board is complete. Solutions shows how many solutions the search found (1 for a proper puzzle) and the grid "
     "the last of them; a count of 0 means the complete board breaks the rules."},
    {text::kNoSolutionEmptyStack, "Every guess has been tried and none led to a solution."},
    {text::kTooManyTrials,
     "The search stopped after 20003 steps before it had tried everything; puzzles with very few digits often need "
     "more. A solution found before that is still shown, and Solutions counts those found so far, only a lower "
     "bound. Undo (Ctrl+Z) gives back the puzzle; Show solution (Ctrl+Shift+K) solves it exactly."},
    {text::kBadSoduco, "A cell holds something other than 0 to 9, such as a -3 mark."},
    {text::kBoardCollision, "The puzzle repeats a digit; the cell marked -3 shows where."},
    {text::kNumbersCollision, "The puzzle repeats a digit; the cell marked -3 shows where."},
    {text::kSearchEndedInCollision, "The search ended on a board that repeats a digit."},
    {text::kBadBoardFile,
     "The file holds neither nine integers nor a board on one line; the board is as it was."},
    {text::kBadBoardText,
     "The pasted text is no board: it needs exactly 81 cells, digits 1 to 9 and 0 or . for an empty cell; the board "
     "is as it was."},
    {text::kNoBackward, "The generator could not fill the board."},
    {text::kCheckOneSolution, "The puzzle has exactly one solution: it is a proper puzzle."},
    {text::kCheckNoSolution, "No way to fill the board keeps to the rules; the digits given already rule each other out."},
    {text::kCheckMoreThan1008,
     "The puzzle has far too few digits: the count stopped after 1008 solutions."},
    {text::kSaveMarkedCellsAsZero,
     "The board held marks such as -3; the file holds 0 in their cells, so it loads back as this board with its "
     "marks emptied."},
};

// "Check: N solutions.", N from 2 to 1008.
bool IsSeveralSolutions(const std::string& message)
{
    const std::string head = text::kCheckHead, tail = text::kCheckTail;
    // The strict length test comes first: it leaves at least one character for the number and
    // keeps the subtraction of the tail's size from wrapping below zero.
    if (message.size() <= head.size() + tail.size() || message.compare(0, head.size(), head) != 0 ||
        message.compare(message.size() - tail.size(), tail.size(), tail) != 0)
        return false;
    const std::string number = message.substr(head.size(), message.size() - head.size() - tail.size());
    // "Check: 12 solutions." leaves 12 here. Only the digits are tested, not the range.
    return number.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

std::string MessageMeaning(const std::string& message)
{
    for (const Meaning& entry : kMeanings) {
        if (message == entry.message)
            return entry.meaning;
    }
    // Asked after the table, so a message with its own row keeps that meaning.
    if (IsSeveralSolutions(message))
        return "The puzzle has that many solutions, so it is not yet a proper puzzle; the highlighted cells are where "
               "two of them differ. A digit in one of them narrows it down.";
    if (message.empty())
        return "The outcome of the last command shows here.";
    return "A message of the last command; the one left at the end of a solve tells its outcome.";
}

bool IsOwnMessage(const std::string& message)
{
    for (const std::string head : {text::kCheckHead, text::kRateHead, text::kHintHead, text::kGeneratedHead}) {
        // A message shorter than the head compares unequal, so no length test is needed.
        if (message.compare(0, head.size(), head) == 0)
            return true;
    }
    // These two are compared in full, apart from the shared beginnings above.
    return message == text::kBadBoardText || message == text::kSaveMarkedCellsAsZero;
}

std::string SolutionsMeaning()
{
    return "How many solutions the last GO - Solve, Check puzzle or Show solution found; the count stops at 1008.";
}
