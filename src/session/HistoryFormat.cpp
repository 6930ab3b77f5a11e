/*
 * Turns an undo history into checksummed text lines and back. The encoders build an event from
 * tab-separated, escaped fields, and Line puts the checksum in front. ReadHistory checks the
 * header, then the checksum of each line, and hands the event to Replay, which drives an
 * UndoHistory through its Record, Undo and Redo. Because events are replayed in order, each line
 * depends on those before it, so one damaged line discards the entire result.
 */
#include "session/HistoryFormat.h"

#include <cstdint>
#include <cstdio>
#include <vector>

const char kHistoryHeader[] = "kavlet-history 1\n";

namespace {

// Each line: eight hex digits of the CRC-32 of the rest of the line, a blank,
// then the event: "S" with its 2 x 84 fields, "U" or "R"; fields are
// separated by tabs, and a backslash, tab, line end or carriage return inside
// a text is escaped.
constexpr int kSnapshotFields = 81 + 1 + 3;  // cells, kinds, three boxes

// The table is built on the first call and kept. Each entry is the remainder for one byte value,
// worked out bit by bit from the low end, so the loop below handles a whole byte per step.
uint32_t Crc32(const char* data, size_t size)
{
    static const std::vector<uint32_t> table = [] {
        std::vector<uint32_t> t(256);
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i)
        crc = table[(crc ^ static_cast<unsigned char>(data[i])) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// A letter's position is the numeric value of its CellKind, 0 for e to 4 for t. Reordering the
// enum or the letters changes what kept files mean.
constexpr char kKindLetters[] = "egfmt";

char KindLetter(CellKind kind)
{
    return kKindLetters[static_cast<int>(kind)];
}

bool KindOfLetter(char letter, CellKind& kind)
{
    for (int k = 0; kKindLetters[k]; ++k) {
        if (kKindLetters[k] == letter) {
            kind = static_cast<CellKind>(k);
            return true;
        }
    }
    return false;
}

// Escaping keeps raw tabs and line ends for structure alone, so Split and the search for line ends
// need not know about escapes.
void AppendEscaped(std::string& out, const std::string& text)
{
    for (const char ch : text) {
        switch (ch) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += ch;
        }
    }
}

bool Unescape(const std::string& field, std::string& text)
{
    text.clear();
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            text += field[i];
            continue;
        }
        // A backslash needs a partner: one at the end of the field, or before an unknown letter,
        // makes the field invalid.
        if (++i == field.size())
            return false;
        switch (field[i]) {
        case '\\': text += '\\'; break;
        case 't': text += '\t'; break;
        case 'n': text += '\n'; break;
        case 'r': text += '\r'; break;
        default: return false;
        }
    }
    return true;
}

void AppendSnapshot(std::string& out, const BoardSnapshot& snapshot)
{
    for (const std::string& cell : snapshot.cells) {
        out += '\t';
        AppendEscaped(out, cell);
    }
    out += '\t';
    for (const CellKind kind : snapshot.kinds)
        out += KindLetter(kind);
    for (const std::string* box : {&snapshot.message, &snapshot.filledCells, &snapshot.solutions}) {
        out += '\t';
        AppendEscaped(out, *box);
    }
}

// The caller must have made sure that 85 fields start at first; on failure snapshot may be partly
// filled.
bool ParseSnapshot(const std::vector<std::string>& fields, size_t first, BoardSnapshot& snapshot)
{
    for (int i = 0; i < 81; ++i) {
        if (!Unescape(fields[first + i], snapshot.cells[i]))
            return false;
    }
    const std::string& kinds = fields[first + 81];
    if (kinds.size() != 81)
        return false;
    for (int i = 0; i < 81; ++i) {
        if (!KindOfLetter(kinds[i], snapshot.kinds[i]))
            return false;
    }
    return Unescape(fields[first + 82], snapshot.message) && Unescape(fields[first + 83], snapshot.filledCells)
           && Unescape(fields[first + 84], snapshot.solutions);
}

std::string Line(const std::string& event)
{
    // Eight hex digits, the blank and the closing null fill the ten bytes.
    char crc[10];
    std::snprintf(crc, sizeof crc, "%08x ", static_cast<unsigned>(Crc32(event.data(), event.size())));
    return crc + event + '\n';
}

// Takes lower case only, as Line writes it; beyond eight digits the top ones would be shifted out.
bool HexValue(const std::string& text, uint32_t& value)
{
    value = 0;
    for (const char ch : text) {
        int digit;
        if (ch >= '0' && ch <= '9')
            digit = ch - '0';
        else if (ch >= 'a' && ch <= 'f')
            digit = ch - 'a' + 10;
        else
            return false;
        value = value << 4 | static_cast<uint32_t>(digit);
    }
    return true;
}

std::vector<std::string> Split(const std::string& text, char separator)
{
    // Starting with one part keeps empty fields: two tabs in a row give an empty field, and an
    // empty text gives one empty part.
    std::vector<std::string> parts(1);
    for (const char ch : text) {
        if (ch == separator)
            parts.emplace_back();
        else
            parts.back() += ch;
    }
    return parts;
}

// Applies one checked event to the history; false when it does not fit.
bool Replay(const std::string& event, UndoHistory& history)
{
    if (event == "U")
        return history.Undo() != nullptr;
    if (event == "R")
        return history.Redo() != nullptr;
    const std::vector<std::string> fields = Split(event, '\t');
    // 1 + 2 * 85 = 171 fields: the S, then two snapshots.
    if (fields.size() != 1 + 2 * kSnapshotFields || fields[0] != "S")
        return false;
    BoardSnapshot before, after;
    if (!ParseSnapshot(fields, 1, before) || !ParseSnapshot(fields, 1 + kSnapshotFields, after))
        return false;
    // A step whose two snapshots are equal is refused by Record and so counts as not fitting.
    return history.Record(before, after);
}

}  // namespace

std::string EncodeStep(const BoardSnapshot& before, const BoardSnapshot& after)
{
    std::string event = "S";
    event.reserve(1600);
    AppendSnapshot(event, before);
    AppendSnapshot(event, after);
    return Line(event);
}

std::string EncodeUndo()
{
    return Line("U");
}

std::string EncodeRedo()
{
    return Line("R");
}

std::string EncodeHistory(const UndoHistory& history)
{
    std::string bytes = kHistoryHeader;
    const size_t steps = history.UndoCount() + history.RedoCount();
    for (size_t i = 0; i < steps; ++i)
        bytes += EncodeStep(history.StepBefore(i), history.StepAfter(i));
    // With 3 steps done and 2 undone, five steps are written and then two undos, which replay to
    // the same position.
    for (size_t i = 0; i < history.RedoCount(); ++i)
        bytes += EncodeUndo();
    return bytes;
}

HistoryRead ReadHistory(const std::string& bytes, size_t capacity)
{
    HistoryRead read{HistoryReadStatus::Empty, UndoHistory(capacity)};
    if (bytes.empty())
        return read;
    const std::string header = kHistoryHeader;
    if (bytes.compare(0, header.size(), header) != 0) {
        // A file cut inside its header is a history that never held a step.
        const bool cutHeader = bytes.size() < header.size() && header.compare(0, bytes.size(), bytes) == 0;
        read.status = cutHeader ? HistoryReadStatus::CutShort : HistoryReadStatus::Foreign;
        return read;
    }
    read.status = HistoryReadStatus::Read;
    size_t at = header.size();
    while (at < bytes.size()) {
        const size_t end = bytes.find('\n', at);
        if (end == std::string::npos) {
            // The cut line is not replayed; the steps before it stay.
            read.status = HistoryReadStatus::CutShort;
            break;
        }
        const std::string line = bytes.substr(at, end - at);
        at = end + 1;
        uint32_t crc = 0;
        // Eight digits, a blank and at least one event character make ten; the size test comes
        // first so that line[8] exists.
        const bool framed = line.size() > 9 && line[8] == ' ' && HexValue(line.substr(0, 8), crc);
        const std::string event = framed ? line.substr(9) : std::string();
        if (!framed || Crc32(event.data(), event.size()) != crc || !Replay(event, read.history)) {
            read.status = HistoryReadStatus::Corrupt;
            read.history = UndoHistory(capacity);
            break;
        }
    }
    return read;
}

// The pointer leads into history and holds only until that step is dropped or the history goes.
const BoardSnapshot* CurrentSnapshot(const UndoHistory& history)
{
    if (history.UndoCount() > 0)
        return &history.StepAfter(history.UndoCount() - 1);
    if (history.RedoCount() > 0)
        return &history.StepBefore(0);
    return nullptr;
}
