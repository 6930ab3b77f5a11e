// The rule behind each cell's kind, over a table of texts before and after a
// command of each kind.
#include <gtest/gtest.h>

#include <string>

#include "session/CellKinds.h"

namespace {

struct KindCase {
    const char* name;
    BoardChange change;
    CellKind was;
    const char* before;
    const char* after;
    CellKind is;
};

const KindCase kCases[] = {
    {"an empty cell stays empty", BoardChange::Edit, CellKind::Empty, " 0", " 0", CellKind::Empty},
    {"a bare 0 is empty", BoardChange::Replace, CellKind::Given, "5", "0", CellKind::Empty},
    {"a digit entered is given", BoardChange::Edit, CellKind::Empty, " 4", " 5", CellKind::Given},
    {"a found digit entered over is given", BoardChange::Edit, CellKind::Found, "5", " 6", CellKind::Given},
    {"a found digit left alone stays found", BoardChange::Edit, CellKind::Found, "5", "5", CellKind::Found},
    {"a given digit left alone stays given", BoardChange::Edit, CellKind::Given, "5", "5", CellKind::Given},
    {"a found digit rewritten the same is given", BoardChange::Edit, CellKind::Found, "5", " 5", CellKind::Given},
    {"a loaded digit is given", BoardChange::Replace, CellKind::Found, "5", "5", CellKind::Given},
    {"a digit the solve placed is found", BoardChange::Solve, CellKind::Empty, " 0", "7", CellKind::Found},
    {"a digit on the board when the solve began is given", BoardChange::Solve, CellKind::Found, "7", "7",
     CellKind::Given},
    {"a written digit read back the same is given", BoardChange::Solve, CellKind::Given, " 7", "7", CellKind::Given},
    {"a digit the solve changed is found", BoardChange::Solve, CellKind::Given, "3", "7", CellKind::Found},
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
            before[i] = after[i] = "0";
            kinds[i] = CellKind::Empty;
        }
        // Another cell changes too, so a Replace always brings a new board.
        after[1] = "1";
        before[40] = k.before;
        after[40] = k.after;
        kinds[40] = k.was;
        UpdateKinds(kinds, before, after, k.change);
        EXPECT_STREQ(KindName(kinds[40]), KindName(k.is)) << k.name;
        EXPECT_EQ(kinds[0], CellKind::Empty) << k.name;
    }
}

TEST(CellKinds, ALoadThatChangedNothingKeepsTheFoundDigits)
{
    std::string texts[81];
    CellKind kinds[81];
    for (int i = 0; i < 81; ++i) {
        texts[i] = i % 2 ? "7" : "0";
        kinds[i] = i % 2 ? CellKind::Found : CellKind::Empty;
    }
    UpdateKinds(kinds, texts, texts, BoardChange::Replace);
    EXPECT_EQ(kinds[1], CellKind::Found);
    std::string after[81];
    for (int i = 0; i < 81; ++i)
        after[i] = texts[i];
    after[0] = "1";
    UpdateKinds(kinds, texts, after, BoardChange::Replace);
    EXPECT_EQ(kinds[1], CellKind::Given);
}

TEST(CellKinds, NamesAndDescriptions)
{
    EXPECT_STREQ(KindName(CellKind::Empty), "empty");
    EXPECT_STREQ(KindName(CellKind::Given), "given");
    EXPECT_STREQ(KindName(CellKind::Found), "found");
    EXPECT_STREQ(KindName(CellKind::Mark), "mark");
    const std::pair<const char*, const char*> descriptions[] = {
        {" 0", "empty"}, {"0", "empty"}, {" 5", "5"}, {"9", "9"}, {"-3", "-3"}, {"", "empty"},
    };
    for (const auto& [text, description] : descriptions)
        EXPECT_EQ(CellDescription(text), description) << '"' << text << '"';
}
