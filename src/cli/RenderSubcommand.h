// render: one puzzle as a picture of the board, SVG or PNG, to a file or
// standard output; the file written as print writes its PDF.
#pragma once

#include <CLI/CLI.hpp>

#include <string>

struct RenderOptions {
    std::string format;          // "svg" or "png"
    std::string puzzle;          // the puzzle's text; "-": the first puzzle line of standard input
    std::string output = "-";    // -o; "-" standard output
    bool force = false;
    int cell = 48;               // a cell's side in pixels
};

CLI::App* AddRenderCommand(CLI::App& app, RenderOptions& options);

int RunRender(const RenderOptions& options);
