// "Clear": every cell "0", the grid check, an empty message box.
#pragma once

#include "controls/Controls.h"

void OnClear(DialogControls& dialog);
