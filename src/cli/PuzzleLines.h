// The lines of kavlet-cli's input: the named files one after another, or
// standard input, read in blocks so that a line of any length costs only a
// bounded buffer. Blank lines and lines beginning with '#' are passed over.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// One line that holds something to work on.
struct InputLine {
    std::string text;            // without its line end; cut at kMaxLineKept characters
    bool cut = false;            // the line was longer than kMaxLineKept
    const std::string* source = nullptr;  // the file's name, or "(standard input)"
    long long line = 0;          // in its file, from 1
    long long number = 0;        // over the whole input, from 1
    std::uint64_t bytesRead = 0; // of the whole input, up to this line's end
};

class PuzzleLines {
public:
    static constexpr size_t kMaxLineKept = 4096;

    // No names, or the name "-", read standard input.
    explicit PuzzleLines(std::vector<std::string> names);
    ~PuzzleLines();
    PuzzleLines(const PuzzleLines&) = delete;
    PuzzleLines& operator=(const PuzzleLines&) = delete;

    // The next line to work on; false at the end of the last input. A file
    // that cannot be opened or read gets a message on standard error, is
    // passed over and counts as a failure.
    bool Next(InputLine& line);
    int Failures() const { return failures_; }
    // The bytes of all inputs together when every input is a regular file
    // (so that progress can tell the time left); 0 when unknown.
    std::uint64_t TotalBytes() const { return totalBytes_; }

private:
    bool OpenNext();
    bool ReadLine(std::string& text, bool& cut);
    void Close();

    std::vector<std::string> names_;
    size_t nextName_ = 0;
    std::FILE* file_ = nullptr;
    bool ownsFile_ = false;
    const std::string* source_ = nullptr;
    long long line_ = 0;
    long long number_ = 0;
    std::uint64_t bytesRead_ = 0;
    std::uint64_t totalBytes_ = 0;
    int failures_ = 0;
    std::vector<char> buffer_;
    size_t begin_ = 0;
    size_t end_ = 0;
};

// Whether a line is passed over: nothing but blanks, tabs and carriage
// returns, or a '#' as its first character.
bool IsSkippedLine(const std::string& text);
