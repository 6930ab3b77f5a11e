/*
 * Generates a graded puzzle from the seed box and shows it with its rating, or reports that none
 * was found.
 */
#include "commands/GenerateByLevel.h"

#include "board/Grid.h"
#include "board/GridCheck.h"
#include "commands/GenerateInputs.h"
#include "model/Texts.h"

std::string GeneratedMessage(const Rating& rating, int seed)
{
    return text::GeneratedText(LevelName(rating.level), rating.scoreTenths, NameOf(rating.hardest), seed);
}

GradedPuzzle OnGenerateByLevel(DialogControls& dialog, Level level, Symmetry symmetry)
{
    GradedRequest request;
    // The message names this same number, so a clock seed can be typed back.
    request.seed = StartRandom(ReadGenerateInputs(dialog));
    request.target.level = level;
    request.symmetry = symmetry;
    const GradedPuzzle made = GenerateGraded(request);
    if (!made.found) {
        dialog.Message().SetText(text::NoPuzzleGeneratedText(request.seed));
        return made;
    }
    WriteGrid(made.puzzle, dialog.Cells());
    CheckGrid(dialog);
    // Set last, because CheckGrid may write to the message box too.
    dialog.Message().SetText(GeneratedMessage(made.rating, request.seed));
    return made;
}
