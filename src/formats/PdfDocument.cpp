/*
 * Collects object bodies in memory and writes the file in one go. A caller reserves numbers, uses
 * them in references through Ref, puts each body, then calls Finish, which notes every object's
 * byte offset while writing so that the cross-reference table can point to it.
 */
#include "formats/PdfDocument.h"

#include <cassert>
#include <cmath>
#include <cstdio>

#include "formats/Deflate.h"

int PdfDocument::Reserve()
{
    bodies_.emplace_back();
    // The size after adding is the number, so numbers start at 1; the table keeps 0 for its free
    // entry.
    return static_cast<int>(bodies_.size());
}

void PdfDocument::Put(int object, const std::string& value)
{
    assert(object >= 1 && static_cast<size_t>(object) <= bodies_.size());
    bodies_[static_cast<size_t>(object - 1)] = value;
}

void PdfDocument::PutStream(int object, const std::string& entries, const std::string& data, bool deflate)
{
    // /Length must count the bytes as stored, so deflating comes first.
    const std::string body = deflate ? Deflate(data) : data;
    std::string value = "<< /Length " + std::to_string(body.size());
    if (deflate)
        value += " /Filter /FlateDecode";
    if (!entries.empty())
        value += " " + entries;
    value += " >>\nstream\n";
    value += body;
    value += "\nendstream";
    Put(object, value);
}

std::string PdfDocument::Finish(int root, int info)
{
    // The binary comment tells transfer programs that the file is not text.
    std::string out = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<size_t> offsets;
    for (size_t i = 0; i < bodies_.size(); ++i) {
        // An empty body means a number was reserved but never put.
        assert(!bodies_[i].empty());
        offsets.push_back(out.size());
        out += std::to_string(i + 1) + " 0 obj\n";
        out += bodies_[i];
        out += "\nendobj\n";
    }
    const size_t table = out.size();
    out += "xref\n0 " + std::to_string(bodies_.size() + 1) + "\n0000000000 65535 f \n";
    char entry[24];
    for (size_t offset : offsets) {
        // PDF fixes each entry at 20 bytes, hence the zero padding and the blank before the line
        // end.
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        out += entry;
    }
    out += "trailer\n<< /Size " + std::to_string(bodies_.size() + 1) + " /Root " + Ref(root) + " /Info " + Ref(info) +
           " >>\nstartxref\n" + std::to_string(table) + "\n%%EOF\n";
    return out;
}

std::string Ref(int object)
{
    return std::to_string(object) + " 0 R";
}

std::string Num(double value)
{
    // Rounding to whole hundredths first means -0.004 becomes "0", without a sign; 3.05 becomes
    // 305 and then "3.05".
    long hundredths = std::lround(value * 100.0);
    std::string text;
    if (hundredths < 0) {
        text += '-';
        hundredths = -hundredths;
    }
    text += std::to_string(hundredths / 100);
    const long rest = hundredths % 100;
    if (rest != 0) {
        text += '.';
        text += static_cast<char>('0' + rest / 10);
        if (rest % 10 != 0)
            text += static_cast<char>('0' + rest % 10);
    }
    return text;
}

std::string LiteralString(const std::string& bytes)
{
    std::string out = "(";
    for (unsigned char ch : bytes) {
        if (ch == '\\' || ch == '(' || ch == ')') {
            out += '\\';
            out += static_cast<char>(ch);
        } else if (ch < 32 || ch > 126) {
            char octal[8];
            // Always three digits, so a digit that follows in the text is not taken into the
            // escape.
            std::snprintf(octal, sizeof octal, "\\%03o", ch);
            out += octal;
        } else {
            out += static_cast<char>(ch);
        }
    }
    out += ')';
    return out;
}
