// A PDF read back through poppler's tools, as a reader would see it: the
// words of each page with their boxes (pdftotext -bbox), a page's text as
// laid out (pdftotext -layout), a page as a grey picture (pdftoppm), and
// the digits that stand in the cells of a grid.
#pragma once

#include <string>
#include <vector>

struct PdfWord {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // points from the page's top left
    std::string text;
};

// The words of every page, in order; empty when the file cannot be read.
std::vector<std::vector<PdfWord>> PdfWords(const std::string& path);

// One page's text (from 1) with its layout kept.
std::string PdfLayoutText(const std::string& path, int page);

struct GreyPicture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;  // rows from the top, 0 black
};
// One page (from 1) at dpi dots an inch; empty when it cannot be drawn.
GreyPicture PdfPagePicture(const std::string& path, int page, int dpi);
// A binary PGM (P5) read or written.
GreyPicture ReadPgm(const std::string& path);
void WritePgm(const std::string& path, const GreyPicture& picture);

// The 81 cells of the grid whose top left corner is (left, top) and whose
// side is size: the one digit whose word's centre lies in a cell, '.' for a
// cell with none, '?' for one with anything else or more than one word.
std::string DigitsInGrid(const std::vector<PdfWord>& words, double left, double top, double size);
