// The "Generate" command: the mode list chooses the clearing.
#include "commands/Generate.h"

namespace {

constexpr int kModeMultiple = 0;
constexpr int kModeUnique = 1;

}  // namespace

void OnGenerate(DialogControls& dialog)
{
    switch (dialog.Mode().GetSelection()) {
    case kModeMultiple:
        GenerateMultiple(dialog);
        break;
    case kModeUnique:
        GenerateUnique(dialog);
        break;
    default:
        // Free text in the mode list's field selects nothing.
        break;
    }
}
