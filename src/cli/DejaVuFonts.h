// The fonts kavlet-cli draws and prints with: DejaVu Sans and its bold,
// from Debian's fonts-dejavu-core, read and checked once a run.
#pragma once

#include "formats/TrueTypeFont.h"

// false after a message on standard error naming the file and its error.
bool LoadDejaVuFonts(TrueTypeFont& regular, TrueTypeFont& bold);
