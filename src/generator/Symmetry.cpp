/*
 * Turns each symmetry into a partition of the 81 cells and looks up its names. ImagesOf gives the
 * cells that one cell is mapped onto, MakeOrbits gathers these sets without repeats, and OrbitsOf
 * builds all five partitions on its first call and hands out references to them. The name
 * functions read kSymmetryRows, by enum value or by a search for the word.
 */
#include "generator/Symmetry.h"

#include <algorithm>
#include <array>

namespace {

// The images of a cell under the symmetry's group, itself included.
std::vector<int> ImagesOf(int cell, Symmetry symmetry)
{
    const int r = cell / 9;
    const int c = cell % 9;
    std::vector<int> images = {cell};
    switch (symmetry) {
    case Symmetry::None:
        break;
    case Symmetry::Rotate180:
        images.push_back(9 * (8 - r) + (8 - c));
        break;
    case Symmetry::Rotate90:
        // Quarter turns: cell 1, at (0, 1), goes to 17, then 79, then 63.
        images.push_back(9 * c + (8 - r));
        images.push_back(9 * (8 - r) + (8 - c));
        images.push_back(9 * (8 - c) + r);
        break;
    case Symmetry::Mirror:
        images.push_back(9 * r + (8 - c));
        break;
    case Symmetry::Diagonal:
        images.push_back(9 * c + r);
        break;
    }
    // A cell that the symmetry leaves in place is listed more than once, as the centre, 40, is
    // four times under Rotate90; the repeats must go so that it stands once in its orbit.
    std::sort(images.begin(), images.end());
    images.erase(std::unique(images.begin(), images.end()), images.end());
    return images;
}

std::vector<std::vector<int>> MakeOrbits(Symmetry symmetry)
{
    std::vector<std::vector<int>> orbits;
    bool placed[81] = {};
    for (int cell = 0; cell < 81; ++cell) {
        // The scan meets each orbit at its lowest cell, which puts the orbits in order of their
        // first cells.
        if (placed[cell])
            continue;
        std::vector<int> orbit = ImagesOf(cell, symmetry);
        for (int member : orbit)
            placed[member] = true;
        orbits.push_back(std::move(orbit));
    }
    return orbits;
}

}  // namespace

const char* SymmetryName(Symmetry symmetry)
{
    return kSymmetryRows[static_cast<int>(symmetry)].word;
}

const char* SymmetryMenuText(Symmetry symmetry)
{
    return kSymmetryRows[static_cast<int>(symmetry)].menuText;
}

bool ParseSymmetry(const std::string& name, Symmetry& symmetry)
{
    for (const SymmetryRow& row : kSymmetryRows) {
        if (name == row.word) {
            symmetry = row.symmetry;
            return true;
        }
    }
    return false;
}

std::vector<std::string> SymmetryWords()
{
    std::vector<std::string> words;
    for (const SymmetryRow& row : kSymmetryRows)
        words.push_back(row.word);
    return words;
}

const std::vector<std::vector<int>>& OrbitsOf(Symmetry symmetry)
{
    // The entries must follow the order of the enum, whose value is the index below.
    static const std::array<std::vector<std::vector<int>>, 5> all = {
        MakeOrbits(Symmetry::None), MakeOrbits(Symmetry::Rotate180), MakeOrbits(Symmetry::Rotate90),
        MakeOrbits(Symmetry::Mirror), MakeOrbits(Symmetry::Diagonal)};
    return all[static_cast<int>(symmetry)];
}
