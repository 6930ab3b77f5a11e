/*
 * Draws a progress report that rewrites itself on one terminal line. Update is fed running totals,
 * decides whether a redraw is due, has Line build the text and records its length in shownLength_;
 * Wipe uses that length to blank the line. Nothing is locked here, so calls to Update and Wipe on
 * one object must not overlap.
 */
#include "cli/Progress.h"

#include "io/FileFacts.h"

namespace {

constexpr auto kQuietStart = std::chrono::seconds(1);
constexpr auto kRedraw = std::chrono::milliseconds(250);

std::string Duration(double seconds)
{
    // Rounds to the nearest second before splitting: 59.6 becomes 60 and prints as 1:00, 3725
    // prints as 1:02:05.
    const long long whole = static_cast<long long>(seconds + 0.5);
    char text[48];
    if (whole >= 3600)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
    else
        std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60, whole % 60);
    return text;
}

}  // namespace

bool ProgressWanted(bool quiet)
{
    return !quiet && StandardErrorIsTerminal();
}

Progress::Progress(std::FILE* stream, bool enabled, long long totalItems, std::uint64_t totalBytes)
    : stream_(stream), enabled_(enabled), totalItems_(totalItems), totalBytes_(totalBytes),
      start_(Clock::now()), lastDrawn_(start_)
{
}

std::string Progress::Line(long long itemsDone, double seconds, double fractionDone)
{
    std::string line = "done " + std::to_string(itemsDone);
    if (seconds > 0) {
        char rate[48];
        std::snprintf(rate, sizeof rate, ", %.0f/s", itemsDone / seconds);
        line += rate;
    }
    // The time left is the projected total less the time spent: 10 s at a quarter done gives 10 /
    // 0.25 - 10 = 30, shown as 0:30. A fraction of 0, which Update passes when no total is known,
    // leaves this part out.
    if (fractionDone > 0 && fractionDone <= 1)
        line += ", " + Duration(seconds / fractionDone - seconds) + " left";
    return line;
}

void Progress::Update(long long itemsDone, std::uint64_t bytesDone)
{
    if (!enabled_)
        return;
    const Clock::time_point now = Clock::now();
    if (now - start_ < kQuietStart || now - lastDrawn_ < kRedraw)
        return;
    lastDrawn_ = now;
    double fraction = 0;
    if (totalItems_ > 0)
        fraction = static_cast<double>(itemsDone) / static_cast<double>(totalItems_);
    else if (totalBytes_ > 0)
        fraction = static_cast<double>(bytesDone) / static_cast<double>(totalBytes_);
    const std::string line = Line(itemsDone, std::chrono::duration<double>(now - start_).count(), fraction);
    // Blanks over what remains of a longer previous line.
    const size_t pad = shownLength_ > line.size() ? shownLength_ - line.size() : 0;
    std::fprintf(stream_, "\r%s%*s", line.c_str(), static_cast<int>(pad), "");
    std::fflush(stream_);
    shownLength_ = line.size();
}

void Progress::Wipe()
{
    if (shownLength_ == 0)
        return;
    // The second carriage return puts the cursor back at the start, where the next message begins.
    std::fprintf(stream_, "\r%*s\r", static_cast<int>(shownLength_), "");
    std::fflush(stream_);
    shownLength_ = 0;
}
