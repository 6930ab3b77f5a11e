#include "commands/GenerateByLevel.h"

#include "commands/GenerateInputs.h"
#include "commands/Grid.h"

std::string GeneratedMessage(const Rating& rating, int seed)
{
    return std::string("Generated: ") + LevelName(rating.level) + ", " + TenthsText(rating.scoreTenths) + " ("
           + NameOf(rating.hardest) + "), seed " + std::to_string(seed) + ".";
}

GradedPuzzle OnGenerateByLevel(DialogControls& dialog, Level level, Symmetry symmetry)
{
    GradedRequest request;
    request.seed = StartRandom(ReadGenerateInputs(dialog));
    request.target.level = level;
    request.symmetry = symmetry;
    const GradedPuzzle made = GenerateGraded(request);
    if (!made.found) {
        dialog.Message().SetText("Generated: no puzzle found, seed " + std::to_string(request.seed) + ".");
        return made;
    }
    CellButtons& cells = dialog.Cells();
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c)
            SetNumberText(cells.At(r, c), made.puzzle.At(r, c));
    }
    CheckGrid(dialog);
    dialog.Message().SetText(GeneratedMessage(made.rating, request.seed));
    return made;
}
