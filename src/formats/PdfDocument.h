// A PDF file built object by object: numbered objects, streams (deflated
// where asked), the cross-reference table and the trailer. Knows nothing of
// pages or fonts; the same objects always give the same bytes.
#pragma once

#include <string>
#include <vector>

class PdfDocument {
public:
    // A number for an object written later (objects may refer to it first).
    int Reserve();
    // The object's dictionary or other value, as PDF text.
    void Put(int object, const std::string& value);
    // A stream: dictionary entries besides /Length (and /Filter), then data.
    void PutStream(int object, const std::string& entries, const std::string& data, bool deflate);
    // The whole file, with root and info as the trailer's /Root and /Info.
    // Every reserved object must have been put.
    std::string Finish(int root, int info);

private:
    std::vector<std::string> bodies_;  // by object number - 1
};

// "n 0 R"
std::string Ref(int object);
// A number with at most two decimals, as PDF writes it: "12", "-3.5", "0.25".
std::string Num(double value);
// A literal string of bytes: "(...)" with \, ( and ) escaped and bytes
// outside printable ASCII as octal.
std::string LiteralString(const std::string& bytes);
