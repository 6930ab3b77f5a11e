/*
 * Runs poppler's command-line tools on a PDF and turns what they write into words with boxes,
 * laid-out text or grey pixels. Each of the three readers names a scratch file, lets a child
 * process fill it, loads it and deletes it. The words of one page can then be mapped onto the
 * cells of a grid, using the same page coordinates.
 */
#include "PdfPages.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <unistd.h>

#include "ChildProcess.h"
#include "TestFiles.h"
#include "Puzzles.h"

namespace {

std::string Scratch(const std::string& what)
{
    // The process id keeps parallel test processes apart, the counter successive calls within one.
    static int counter = 0;
    return "/tmp/kavlet-pdf-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + what;
}

std::string Unescape(std::string text)
{
    // &amp; comes last, so that "&amp;lt;" ends as the text "&lt;" and is not unescaped twice to
    // "<".
    const std::pair<const char*, const char*> entities[] = {{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""},
                                                            {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [from, to] : entities) {
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + 1))
            text.replace(at, std::string(from).size(), to);
    }
    return text;
}

}  // namespace

std::vector<std::vector<PdfWord>> PdfWords(const std::string& path)
{
    const std::string html = Scratch(".html");
    ChildStreams streams;
    RunChild({"/usr/bin/pdftotext", "-bbox", path, html}, streams);
    const std::string text = ReadFile(html);
    std::remove(html.c_str());
    std::vector<std::vector<PdfWord>> pages;
    static const std::regex item(
        R"re(<page |<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    for (std::sregex_iterator it(text.begin(), text.end(), item), end; it != end; ++it) {
        const std::smatch& match = *it;
        // The "<page " alternative captures nothing, while a word has at least one character in
        // its first group.
        if (match[1].length() == 0) {
            pages.emplace_back();
            continue;
        }
        if (pages.empty())
            continue;
        PdfWord word;
        word.xMin = std::atof(match[1].str().c_str());
        word.yMin = std::atof(match[2].str().c_str());
        word.xMax = std::atof(match[3].str().c_str());
        word.yMax = std::atof(match[4].str().c_str());
        word.text = Unescape(match[5].str());
        pages.back().push_back(word);
    }
    return pages;
}

std::string PdfLayoutText(const std::string& path, int page)
{
    const std::string out = Scratch(".txt");
    ChildStreams streams;
    // Given as both first and last page, so just this one is converted.
    const std::string number = std::to_string(page);
    RunChild({"/usr/bin/pdftotext", "-layout", "-f", number, "-l", number, path, out}, streams);
    const std::string text = ReadFile(out);
    std::remove(out.c_str());
    return text;
}

GreyPicture PdfPagePicture(const std::string& path, int page, int dpi)
{
    const std::string out = Scratch(".pgm");
    ChildStreams streams;
    const std::string number = std::to_string(page);
    // pdftoppm appends ".pgm" to the name it is given, so the suffix is cut off here; -singlefile
    // keeps a page number out of the name.
    RunChild({"/usr/bin/pdftoppm", "-gray", "-r", std::to_string(dpi), "-f", number, "-l", number, "-singlefile",
              path, out.substr(0, out.size() - 4)},
             streams);
    GreyPicture picture = ReadPgm(out);
    std::remove(out.c_str());
    return picture;
}

GreyPicture ReadPgm(const std::string& path)
{
    GreyPicture picture;
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int most = 0;
    if (!(in >> magic >> picture.width >> picture.height >> most) || magic != "P5" || most != 255) {
        return GreyPicture();
    }
    // Exactly one whitespace byte ends the header; skipping more could swallow pixels whose values
    // look like whitespace.
    in.get();
    picture.pixels.resize(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height));
    in.read(reinterpret_cast<char*>(picture.pixels.data()), static_cast<std::streamsize>(picture.pixels.size()));
    // A file with too few pixels gives an empty picture, not a partly filled one.
    if (!in)
        return GreyPicture();
    return picture;
}

void WritePgm(const std::string& path, const GreyPicture& picture)
{
    std::ofstream out(path, std::ios::binary);
    out << "P5\n" << picture.width << " " << picture.height << "\n255\n";
    out.write(reinterpret_cast<const char*>(picture.pixels.data()), static_cast<std::streamsize>(picture.pixels.size()));
}

std::string DigitsInGrid(const std::vector<PdfWord>& words, double left, double top, double size)
{
    std::string cells(81, '.');
    const double cell = size / 9;
    for (const PdfWord& word : words) {
        const double x = (word.xMin + word.xMax) / 2 - left;
        const double y = (word.yMin + word.yMax) / 2 - top;
        if (x < 0 || y < 0 || x >= size || y >= size)
            continue;
        // With size 180 a cell is 20 wide, so a centre at x 50, y 30 is row 1, column 2: index 11.
        const size_t at = static_cast<size_t>(static_cast<int>(y / cell) * 9 + static_cast<int>(x / cell));
        const bool digit = word.text.size() == 1 && word.text[0] >= '1' && word.text[0] <= '9';
        // A second word finds the cell no longer '.', so it becomes '?' and stays so.
        cells[at] = cells[at] == '.' && digit ? word.text[0] : '?';
    }
    return cells;
}
