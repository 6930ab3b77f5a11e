// The grid a solve writes through: a redraw writes just the cells whose
// record differs from the state, and leaves every text as WriteGrid would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SolveHelpers.h"
#include "board/Grid.h"
#include "board/ShownGrid.h"
#include "controls/TextControls.h"

namespace {

// Cell controls that count the texts set on them.
struct CountingCells {
    struct Cell : TextControl {
        void SetText(const std::string& text) override
        {
            TextControl::SetText(text);
            ++writes;
        }
        int writes = 0;
    };

    CountingCells()
    {
        for (int i = 0; i < 81; ++i)
            buttons.Bind(i / 9, i % 9, cells[i]);
    }
    // The cells written since the last call, in the order of the grid.
    std::vector<int> Written()
    {
        std::vector<int> written;
        for (int i = 0; i < 81; ++i) {
            if (cells[i].writes > 0)
                written.push_back(i);
            cells[i].writes = 0;
        }
        return written;
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const Cell& cell : cells)
            texts.push_back(cell.Text());
        return texts;
    }

    Cell cells[81];
    CellButtons buttons;
};

std::vector<std::string> ShownTexts(const Soduco& state)
{
    TextDialog dialog;
    WriteGrid(state.values, dialog.cellButtons);
    return dialog.CellTexts();
}

}  // namespace

TEST(ShownGrid, RedrawsWhatDiffersFromTheState)
{
    const Soduco board = StateOf("12.......");
    struct Case {
        const char* name;
        // Texts written through the grid before the redraw: cell, text.
        std::vector<std::pair<int, std::string>> written;
        std::vector<int> redrawn;
    };
    std::vector<int> every;
    for (int i = 0; i < 81; ++i)
        every.push_back(i);
    std::vector<int> allButOne(every.begin() + 1, every.end());
    const Case cases[] = {
        // Nothing known: the texts read at the start (" 1") are replaced too.
        {"nothing written", {}, every},
        {"a digit as the state has it", {{0, "1"}}, allButOne},
        {"a digit the state no longer has", {{0, "7"}}, every},
        {"a marker", {{0, "-5"}}, every},
        {"a longer text", {{0, "10"}}, every},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountingCells grid;
        for (int i = 0; i < 81; ++i)
            grid.cells[i].TextControl::SetText(i == 0 ? " 1" : " 0");
        ShownGrid shown(grid.buttons);
        for (const auto& [cell, text] : c.written)
            shown.Cells().At(cell / 9, cell % 9).SetText(text);
        grid.Written();
        shown.Show(board);
        EXPECT_EQ(grid.Written(), c.redrawn);
        EXPECT_EQ(grid.Texts(), ShownTexts(board));
        // Once drawn, the grid is in step: a second redraw writes nothing.
        shown.Show(board);
        EXPECT_EQ(grid.Written(), std::vector<int>());
    }
}

TEST(ShownGrid, FollowsTheStateFromOneRedrawToTheNext)
{
    CountingCells grid;
    ShownGrid shown(grid.buttons);
    Soduco state = StateOf("");
    shown.Show(state);
    grid.Written();

    // Digits shown as they are placed, then two taken back, and a value that
    // is no digit: only the cells that changed are written.
    for (int i = 0; i < 5; ++i) {
        state.SetCell(Element(0, i, i + 1));
        shown.Cells().At(0, i).SetText(std::to_string(i + 1));
    }
    state.SetCell(Element(0, 3, 0));
    state.SetCell(Element(0, 4, 0));
    state.SetCell(Element(0, 7, -1));
    state.SetCell(Element(1, 0, -2147483647 - 1));
    state.SetCell(Element(2, 2, 65546));
    state.SetCell(Element(8, 8, -1));
    grid.Written();
    shown.Show(state);
    EXPECT_EQ(grid.Written(), std::vector<int>({3, 4, 7, 9, 20, 80}));
    EXPECT_EQ(grid.Texts(), ShownTexts(state));
    // A value outside 0..9 has no digit text to record: written every time.
    shown.Show(state);
    EXPECT_EQ(grid.Written(), std::vector<int>({7, 9, 20, 80}));
}
