/*
 * Hands out the input lines worth working on, one per call to Next, with all inputs joined into
 * one stream. Next has OpenNext open an input when none is open, takes a line from ReadLine, and
 * closes the input once that reports its end. One block buffer serves every input in turn, begin_
 * and end_ marking its unread part.
 */
#include "cli/PuzzleLines.h"

#include <cerrno>
#include <cstring>

#include "io/FileFacts.h"

namespace {

constexpr size_t kBlock = 1 << 16;
const std::string kStandardInput = "(standard input)";

bool IsStandardInput(const std::string& name)
{
    return name == "-";
}

}  // namespace

bool IsSkippedLine(const std::string& text)
{
    // Only the first character counts: for " # x" the loop below stops at the '#' and the line is
    // kept. An empty line never enters the loop and is skipped.
    if (!text.empty() && text[0] == '#')
        return true;
    for (char ch : text) {
        if (ch != ' ' && ch != '\t' && ch != '\r')
            return false;
    }
    return true;
}

PuzzleLines::PuzzleLines(std::vector<std::string> names) : names_(std::move(names)), buffer_(kBlock)
{
    if (names_.empty())
        names_.push_back("-");
    // The total is known only when every input is a regular file.
    for (const std::string& name : names_) {
        std::uint64_t size = 0;
        if (!RegularFileSize(IsStandardInput(name) ? "-" : name, size)) {
            // Sizes added so far are dropped, since a partial sum would be passed before the input
            // ends.
            totalBytes_ = 0;
            break;
        }
        totalBytes_ += size;
    }
}

PuzzleLines::~PuzzleLines()
{
    Close();
}

void PuzzleLines::Close()
{
    // Standard input is not closed, as it was not opened here. Clearing file_ makes a second Close
    // harmless and tells Next to go on to the following input.
    if (file_ != nullptr && ownsFile_)
        std::fclose(file_);
    file_ = nullptr;
    ownsFile_ = false;
}

bool PuzzleLines::OpenNext()
{
    while (nextName_ < names_.size()) {
        const std::string& name = names_[nextName_++];
        // Only the buffer bounds and the line count start afresh; number_ and bytesRead_ run on
        // over the whole input.
        begin_ = end_ = 0;
        line_ = 0;
        if (IsStandardInput(name)) {
            file_ = stdin;
            ownsFile_ = false;
            source_ = &kStandardInput;
            return true;
        }
        file_ = std::fopen(name.c_str(), "rb");
        if (file_ == nullptr) {
            std::fprintf(stderr, "kavlet-cli: %s: %s\n", name.c_str(), std::strerror(errno));
            ++failures_;
            continue;
        }
        ownsFile_ = true;
        // Points into names_, which does not change after the constructor, so the pointer is valid
        // as long as this object lives.
        source_ = &name;
        return true;
    }
    return false;
}

// One line of the open file into text; false at its end (a last line without
// a line end still counts as a line).
bool PuzzleLines::ReadLine(std::string& text, bool& cut)
{
    text.clear();
    cut = false;
    bool any = false;
    for (;;) {
        if (begin_ == end_) {
            begin_ = 0;
            end_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
            if (end_ == 0) {
                if (std::ferror(file_)) {
                    std::fprintf(stderr, "kavlet-cli: %s: %s\n", source_->c_str(), std::strerror(errno));
                    ++failures_;
                }
                if (!any)
                    return false;
                break;  // a last line without a line end
            }
        }
        any = true;
        const char* start = buffer_.data() + begin_;
        const void* found = std::memchr(start, '\n', end_ - begin_);
        const size_t length = found ? static_cast<const char*>(found) - start : end_ - begin_;
        // text never holds more than kMaxLineKept characters, so this cannot wrap. The rest of a
        // long line is still consumed and counted, just not stored: 5000 characters leave 4096 in
        // text, set cut, and add 5001 to bytesRead_ with the line end.
        const size_t room = kMaxLineKept - text.size();
        if (length > room)
            cut = true;
        text.append(start, length < room ? length : room);
        begin_ += length;
        bytesRead_ += length;
        if (found) {
            ++begin_;
            ++bytesRead_;
            break;
        }
    }
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    return true;
}

bool PuzzleLines::Next(InputLine& line)
{
    for (;;) {
        if (file_ == nullptr && !OpenNext())
            return false;
        if (!ReadLine(line.text, line.cut)) {
            Close();
            continue;
        }
        ++line_;
        ++number_;
        if (IsSkippedLine(line.text))
            continue;
        line.source = source_;
        line.line = line_;
        line.number = number_;
        line.bytesRead = bytesRead_;
        return true;
    }
}
