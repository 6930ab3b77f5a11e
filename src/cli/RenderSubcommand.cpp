/*
 * Turns one puzzle into picture bytes in memory and then writes them in one go. RunRender first
 * refuses an existing output unless force is set, then reads the puzzle, loads the two fonts,
 * draws in the format asked for and hands the bytes to WriteWholeFile. Any step that fails ends
 * the run with status 1 before the later ones begin, so a bad puzzle never reaches the output.
 */
#include "cli/RenderSubcommand.h"

#include <cstdio>

#include "cli/DejaVuFonts.h"
#include "cli/PuzzleLines.h"
#include "cli/ShownText.h"
#include "formats/BoardPicture.h"
#include "io/WholeFile.h"
#include "formats/BoardLine.h"

namespace {

// Messages go to standard error because the picture itself may be going to standard output.
void Complain(const std::string& text)
{
    std::fprintf(stderr, "kavlet-cli: %s\n", text.c_str());
}

// The puzzle named on the command line, or standard input's first line
// that is not passed over.
bool ReadPuzzle(const std::string& text, Luach& board)
{
    if (text != "-") {
        if (ParseBoardText(text, board))
            return true;
        Complain("not a puzzle: " + ShownText(text));
        return false;
    }
    PuzzleLines lines({"-"});
    InputLine line;
    // False also for input that holds nothing but blank lines and '#' lines, since Next passes
    // over them.
    if (!lines.Next(line)) {
        Complain("(standard input): no puzzle");
        return false;
    }
    // A cut line is refused even if the part that was kept would parse, because the rest of it is
    // unknown.
    if (!line.cut && ParseBoardText(line.text, board))
        return true;
    Complain(*line.source + ":" + std::to_string(line.line) + ": not a puzzle");
    return false;
}

}  // namespace

CLI::App* AddRenderCommand(CLI::App& app, RenderOptions& options)
{
    CLI::App* render = app.add_subcommand("render", "Draw one puzzle's board as an SVG or PNG picture");
    render->add_option("--format", options.format, "svg or png")->required()->check(CLI::IsMember({"svg", "png"}));
    render->add_option("-o,--output", options.output, "The picture's file (default or \"-\": standard output)")
        ->type_name("FILE");
    render->add_flag("--force", options.force, "Write over the output file if it exists");
    render->add_option("--cell", options.cell, "A cell's side in pixels (default 48)")->check(CLI::Range(8, 512));
    render->add_option("PUZZLE", options.puzzle,
                       "The puzzle: 81 cells, 1-9 or 0 or . (\"-\": the first puzzle line of standard input)")
        ->required();
    return render;
}

int RunRender(const RenderOptions& options)
{
    // Asked before any reading or drawing, so that a taken name is reported at once; "-" names no
    // file and is exempt.
    if (!options.force && options.output != "-" && PathTaken(options.output)) {
        Complain(options.output + ": already exists (--force writes over it)");
        return 1;
    }
    Luach board;
    if (!ReadPuzzle(options.puzzle, board))
        return 1;
    TrueTypeFont regular, bold;
    if (!LoadDejaVuFonts(regular, bold))
        return 1;
    PictureGeometry geometry;
    geometry.cell = options.cell;
    const std::string bytes = options.format == "svg" ? BoardSvg(board, board, geometry, regular, bold)
                                                      : EncodePng(DrawBoard(board, board, geometry, regular, bold));
    std::string error;
    if (!WriteWholeFile(options.output, bytes, options.force, error)) {
        Complain((options.output == "-" ? std::string("standard output") : options.output) + ": " + error);
        return 1;
    }
    return 0;
}
