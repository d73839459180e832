/*
 * Parses the hold, check, table and picture commands into a ScriptCommand, setting cmd.op before
 * any check and returning "" or a message for the script parser to report. Table names travel as
 * hex words, so a name with spaces or any nonzero byte fits in one word; EncodeTableName and
 * DecodeTableName undo each other for such names. ScriptKeyName gives back the lowercase word
 * ParseKey accepts for a key.
 */
#include "runner/replay_commands.h"

#include "main_form.h"
#include "storage/top20_format.h"

namespace quorbital {

namespace {

constexpr int32_t kMostGalaxyDigits = 99;  // the table's galaxy field has two digits
constexpr size_t kHashDigits = 16;
// An empty name needs a word of its own, as splitting a line drops empty words.
constexpr const char* kEmptyName = "-";
constexpr const char* kHexDigits = "0123456789abcdef";

// value is written only on success, so a failed check leaves cmd.numbers as it was.
bool Whole(const std::string& word, int64_t min, int64_t max, int64_t& value) {
    int64_t v = 0;
    if (!ParseWholeNumber(word, v) || v < min || v > max) return false;
    value = v;
    return true;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// At most 16 digits, so shifting four bits per digit never drops one; "ff" gives 255 and sixteen
// f's give the bit pattern of -1.
bool ParseHash(const std::string& word, int64_t& value) {
    if (word.empty() || word.size() > kHashDigits) return false;
    uint64_t v = 0;
    for (char c : word) {
        const int digit = HexValue(c);
        if (digit < 0) return false;
        v = v << 4 | static_cast<uint64_t>(digit);
    }
    value = static_cast<int64_t>(v);
    return true;
}

}  // namespace

std::string ParseReplayCommand(const std::string& op, const std::vector<std::string>& w, ScriptCommand& cmd) {
    // args counts the words after the command word, which the caller always supplies.
    const size_t args = w.size() - 1;
    if (op == "hold") {
        cmd.op = ScriptOp::Hold;
        return ParseKeyList(op, w, cmd.keys);
    }
    if (op == "check") {
        cmd.op = ScriptOp::Check;
        // The tick may go up to INT64_MAX / 2; the hash is read as hex, not decimal.
        if (args != 2 || !Whole(w[1], 0, INT64_MAX / 2, cmd.numbers[0]) || !ParseHash(w[2], cmd.numbers[1]))
            return "'check' needs a tick and a hash of up to 16 hex digits";
        return "";
    }
    if (op == "table") {
        cmd.op = ScriptOp::Table;
        if (args != 4) return "'table' needs a rank, a galaxy, a score and a name";
        if (!Whole(w[1], 1, kTopRanks, cmd.numbers[0])) return "'table' rank must be 1 to 20";
        if (!Whole(w[2], 0, kMostGalaxyDigits, cmd.numbers[1])) return "'table' galaxy must be 0 to 99";
        if (!Whole(w[3], 0, kTopScoreLimit, cmd.numbers[2]))
            return "'table' score must be 0 to " + std::to_string(kTopScoreLimit);
        if (!DecodeTableName(w[4], cmd.name))
            return "'table' name must be '-' or up to 21 characters in hex";
        return "";
    }
    if (op == "picture") {
        cmd.op = ScriptOp::Picture;
        if (args != 2 || !Whole(w[1], 0, kSheetCount - 1, cmd.numbers[0]) ||
            !Whole(w[2], 0, kSheetCount - 1, cmd.numbers[1]))
            return "'picture' needs two sheets, 0 to " + std::to_string(kSheetCount - 1);
        // A sheet only takes over a picture of its own size: the game draws
        // it by the sheet's size.
        const SheetInfo& sheet = kSheets[static_cast<size_t>(cmd.numbers[0])];
        const SheetInfo& from = kSheets[static_cast<size_t>(cmd.numbers[1])];
        // Also refuses a target sheet with zero frames.
        if (sheet.width() != from.width() || sheet.height() != from.height() || sheet.frames == 0)
            return "'picture' needs two sheets of the same size";
        return "";
    }
    return "unknown command '" + w[0] + "'";
}

const char* ScriptKeyName(int32_t key) {
    static const char* const kLetters[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
                                           "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
    static const char* const kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    switch (key) {
        case kKeyLeft: return "left";
        case kKeyRight: return "right";
        case kKeyUp: return "up";
        case kKeyDown: return "down";
        case kKeyCtrl: return "ctrl";
        case kKeySpace: return "space";
        case kKeyEnter: return "enter";
        case kKeyEsc: return "esc";
        case kKeyBackspace: return "backspace";
        default: break;
    }
    // Letter keys are stored as uppercase codes and named in lowercase: 'Q' gives "q", the word
    // ParseKey reads for it.
    if (key >= 'A' && key <= 'Z') return kLetters[key - 'A'];
    if (key >= '0' && key <= '9') return kDigits[key - '0'];
    return nullptr;
}

std::string EncodeTableName(const std::string& name) {
    if (name.empty()) return kEmptyName;
    std::string hex;
    for (unsigned char c : name) {
        // Each byte becomes two lowercase digits, high half first: "AB" gives "4142".
        hex += kHexDigits[c >> 4];
        hex += kHexDigits[c & 15];
    }
    return hex;
}

bool DecodeTableName(const std::string& word, std::string& name) {
    name.clear();
    if (word == kEmptyName) return true;
    // An odd count, or more than two digits per allowed character, fails before any byte is
    // decoded.
    if (word.size() % 2 != 0 || word.size() > 2 * static_cast<size_t>(kTopNameWidth)) return false;
    for (size_t i = 0; i < word.size(); i += 2) {
        const int high = HexValue(word[i]), low = HexValue(word[i + 1]);
        if (high < 0 || low < 0) return false;
        const int c = high * 16 + low;
        // A zero byte is refused, so decoding fails on "00" anywhere in the word.
        if (c == 0) return false;
        name += static_cast<char>(c);
    }
    return true;
}

}  // namespace quorbital
