// "Load" and "Save": board text files chosen through a FileChooser.
#pragma once

#include "controls/Controls.h"
#include "controls/FileChooser.h"

void OnLoad(DialogControls& dialog, FileChooser& chooser);
void OnSave(DialogControls& dialog, FileChooser& chooser);
