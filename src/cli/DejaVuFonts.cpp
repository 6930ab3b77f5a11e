/*
 * Reads and parses the two fonts one after the other, reporting the first failure.
 */
#include "cli/DejaVuFonts.h"

#include <cstdio>
#include <string>

#include "io/WholeFile.h"

namespace {

const char* const kFontFolder = "/usr/share/fonts/truetype/dejavu/";

bool LoadFont(const char* name, TrueTypeFont& font)
{
    const std::string path = std::string(kFontFolder) + name;
    std::string bytes, error;
    // Parsing runs only when reading succeeded, so error comes from the step that failed.
    if (!ReadWholeFile(path, bytes, error) || !ParseTrueTypeFont(std::move(bytes), font, error)) {
        std::fprintf(stderr, "kavlet-cli: %s: %s (the fonts come with Debian's fonts-dejavu-core)\n", path.c_str(),
                     error.c_str());
        return false;
    }
    return true;
}

}  // namespace

bool LoadDejaVuFonts(TrueTypeFont& regular, TrueTypeFont& bold)
{
    // A failed regular font stops here, so the bold is not tried and one message is printed.
    return LoadFont("DejaVuSans.ttf", regular) && LoadFont("DejaVuSans-Bold.ttf", bold);
}
