// The progress line of kavlet-cli on standard error: items done, rate and
// time left, rewritten in place. It appears only once the work has taken
// more than a second, and is wiped before any other message and at the end.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

class Progress {
public:
    using Clock = std::chrono::steady_clock;

    // enabled false: the line never shows. total items or bytes 0: unknown.
    Progress(std::FILE* stream, bool enabled, long long totalItems, std::uint64_t totalBytes);

    // Called from time to time with the work done so far; redraws the line
    // at most a few times a second.
    void Update(long long itemsDone, std::uint64_t bytesDone);
    // Wipes the line, so that a message can take its place.
    void Wipe();

    // The text of the line for the figures given (no carriage return).
    static std::string Line(long long itemsDone, double seconds, double fractionDone);

private:
    std::FILE* stream_;
    bool enabled_;
    long long totalItems_;
    std::uint64_t totalBytes_;
    Clock::time_point start_;
    Clock::time_point lastDrawn_;
    size_t shownLength_ = 0;
};

// Whether the progress line may show: standard error is a terminal and
// quiet was not asked for.
bool ProgressWanted(bool quiet);
