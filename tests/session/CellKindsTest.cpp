// The rule behind each cell's kind, over a table of texts before and after a
// command of each kind.
#include <gtest/gtest.h>

#include <string>

#include "session/CellKinds.h"

namespace {

// One row of the table: the kind and text of cell 40 before a command, its text afterwards, and in
// is the kind it must end with.
struct KindCase {
    const char* name;
    BoardChange change;
    CellKind was;
    const char* before;
    const char* after;
    CellKind is;
};

// In these rows the new text's value decides first: 0 is Empty and anything outside 0-9 is a Mark,
// whatever the command. Only for a digit does the command matter. An Edit compares the texts as
// written, so "5" to " 5" counts as entered again; a Solve compares the numbers, so " 7" to "7" is
// still the digit that was there before.
const KindCase kCases[] = {
    {"an empty cell stays empty", BoardChange::Edit, CellKind::Empty, " 0", " 0", CellKind::Empty},
    {"a bare 0 is empty", BoardChange::Replace, CellKind::Given, "5", "0", CellKind::Empty},
    {"a digit entered is given", BoardChange::Edit, CellKind::Empty, " 4", " 5", CellKind::Given},
    {"a found digit entered over is given", BoardChange::Edit, CellKind::Found, "5", " 6", CellKind::Given},
    {"a found digit left alone stays found", BoardChange::Edit, CellKind::Found, "5", "5", CellKind::Found},
    {"a given digit left alone stays given", BoardChange::Edit, CellKind::Given, "5", "5", CellKind::Given},
    {"a found digit rewritten the same is given", BoardChange::Edit, CellKind::Found, "5", " 5", CellKind::Given},
    {"a loaded digit is given", BoardChange::Replace, CellKind::Found, "5", "5", CellKind::Given},
    // The board around cell 40 is no solution, so what the solve placed is tried.
    {"a digit the solve placed on a board it left unfinished is tried", BoardChange::Solve, CellKind::Empty, " 0",
     "7", CellKind::Tried},
    {"a digit on the board when the solve began is given", BoardChange::Solve, CellKind::Found, "7", "7",
     CellKind::Given},
    {"a written digit read back the same is given", BoardChange::Solve, CellKind::Given, " 7", "7", CellKind::Given},
    {"a digit the unfinished solve changed is tried", BoardChange::Solve, CellKind::Given, "3", "7", CellKind::Tried},
    {"a tried digit left alone by an edit stays tried", BoardChange::Edit, CellKind::Tried, "5", "5",
     CellKind::Tried},
    {"a tried digit entered over is given", BoardChange::Edit, CellKind::Tried, "5", " 6", CellKind::Given},
    {"a collision marker is a mark", BoardChange::Edit, CellKind::Given, "5", "-3", CellKind::Mark},
    {"a contradiction of a solve is a mark", BoardChange::Solve, CellKind::Empty, "0", "-5", CellKind::Mark},
    {"a value above 9 is a mark", BoardChange::Replace, CellKind::Empty, "0", "12", CellKind::Mark},
    {"a mark stepped to 0 is empty", BoardChange::Edit, CellKind::Mark, "-1", " 0", CellKind::Empty},
};

}  // namespace

TEST(CellKinds, FollowTheTextsAndTheCommand)
{
    for (const KindCase& k : kCases) {
        std::string before[81], after[81];
        CellKind kinds[81];
        for (int i = 0; i < 81; ++i) {
            // All other cells are empty before and after, so cell 40's outcome rests on its own
            // row of the table.
            before[i] = after[i] = "0";
            kinds[i] = CellKind::Empty;
        }
        // Another cell changes too, so a Replace always brings a new board.
        after[1] = "1";
        before[40] = k.before;
        after[40] = k.after;
        kinds[40] = k.was;
        UpdateKinds(kinds, before, after, k.change);
        // Comparing names makes a failure print "tried" or "given" in place of a bare enum value.
        EXPECT_STREQ(KindName(kinds[40]), KindName(k.is)) << k.name;
        // Cell 0 never changes, so it must stay Empty under every command.
        EXPECT_EQ(kinds[0], CellKind::Empty) << k.name;
    }
}

TEST(CellKinds, ALoadThatChangedNothingKeepsTheFoundDigits)
{
    std::string texts[81];
    CellKind kinds[81];
    for (int i = 0; i < 81; ++i) {
        // Odd cells hold a found 7. The board is no valid solution, which does not matter for a
        // Replace.
        texts[i] = i % 2 ? "7" : "0";
        kinds[i] = i % 2 ? CellKind::Found : CellKind::Empty;
    }
    // The same array serves as before and after, so no text differs and the load counts as no
    // change.
    UpdateKinds(kinds, texts, texts, BoardChange::Replace);
    EXPECT_EQ(kinds[1], CellKind::Found);
    std::string after[81];
    for (int i = 0; i < 81; ++i)
        after[i] = texts[i];
    // One changed cell makes the whole board a new one: cell 1 still holds the same 7 but turns
    // from Found to Given.
    after[0] = "1";
    UpdateKinds(kinds, texts, after, BoardChange::Replace);
    EXPECT_EQ(kinds[1], CellKind::Given);
}

TEST(CellKinds, ASolveIsFoundOnlyWhereItLeftASolution)
{
    // A complete valid grid. Its last row is 345286179, so cell 80 holds 9.
    const std::string solved = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
    struct Case {
        const char* name;
        int changed;         // a cell of the solution changed after the solve, or -1
        const char* text;    // to this
        CellKind placedKind;
    };
    // Each row after the first spoils the solution in cell 80 only: emptied, an 8 that its row
    // already has, or a mark. Cell 40 keeps its correct digit throughout, yet its kind changes,
    // since Found depends on the whole board and not on the cell.
    const Case cases[] = {
        {"a solution", -1, "", CellKind::Found},
        {"one cell left empty", 80, "0", CellKind::Tried},
        {"a digit repeated", 80, "8", CellKind::Tried},
        {"a mark left", 80, "-3", CellKind::Tried},
    };
    for (const Case& c : cases) {
        std::string before[81], after[81];
        CellKind kinds[81] = {};
        for (int i = 0; i < 81; ++i) {
            // The first 30 cells were on the board before the solve and the other 51 were placed
            // by it. That makes cell 0 Given in every case and cell 40 one of the placed digits.
            before[i] = i < 30 ? std::string(1, solved[static_cast<size_t>(i)]) : "0";
            after[i] = std::string(1, solved[static_cast<size_t>(i)]);
        }
        if (c.changed >= 0)
            after[c.changed] = c.text;
        UpdateKinds(kinds, before, after, BoardChange::Solve);
        EXPECT_EQ(kinds[0], CellKind::Given) << c.name;
        EXPECT_STREQ(KindName(kinds[40]), KindName(c.placedKind)) << c.name;
    }
}

TEST(CellKinds, NamesAndDescriptions)
{
    EXPECT_STREQ(KindName(CellKind::Empty), "empty");
    EXPECT_STREQ(KindName(CellKind::Given), "given");
    EXPECT_STREQ(KindName(CellKind::Found), "found");
    EXPECT_STREQ(KindName(CellKind::Mark), "mark");
    EXPECT_STREQ(KindName(CellKind::Tried), "tried");
    struct Case {
        const char* text;
        CellKind kind;
        bool ambiguous, conflict;
        const char* description;
    };
    // The number is shown without its blank and followed by the kind, then "ambiguous", then
    // "conflict". An empty cell shows no number, even when its text is "". Of the marks, -3 has
    // wording of its own, while -5 is described just as a mark.
    const Case cases[] = {
        {" 0", CellKind::Empty, false, false, "empty"},
        {"0", CellKind::Empty, false, false, "empty"},
        {"", CellKind::Empty, false, false, "empty"},
        {" 5", CellKind::Given, false, false, "5, given"},
        {"7", CellKind::Found, false, false, "7, found"},
        {"4", CellKind::Tried, false, false, "4, tried"},
        {"-3", CellKind::Mark, false, false, "-3, repeated digit"},
        {"-5", CellKind::Mark, false, false, "-5, mark"},
        {" 0", CellKind::Empty, true, false, "empty, ambiguous"},
        {"6", CellKind::Given, false, true, "6, given, conflict"},
        {"6", CellKind::Given, true, true, "6, given, ambiguous, conflict"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CellDescription(c.text, c.kind, c.ambiguous, c.conflict), c.description) << '"' << c.text << '"';
}
