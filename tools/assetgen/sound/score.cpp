/*
 * Turns a text score into a tracker Module. Run reads it line by line, cuts off comments, splits
 * each line into words and dispatches on the first word: header lines set the name, speed and
 * tempo and declare channels; "pattern ... end" blocks fill rows channel by channel; "order" lines
 * list patterns, with "loop" marking the restart point. Instruments come from the InstrumentSource
 * the first time a name is used and are numbered from 1. Within a pattern each channel keeps its
 * own filled-row count and carried note length; "end" checks every channel written in it reached
 * the last row, then writes the echo channels from their sources.
 */
#include "sound/score.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "sound/instruments.h"

namespace assetgen {

namespace {

// Rows a pattern gets when its line gives no "rows".
constexpr int kDefaultRows = 64;
// Length a channel's first token in a pattern takes when it gives none.
constexpr int kDefaultLength = 4;
constexpr int kDefaultVolume = 48;
constexpr int kCentre = 128;
// Written volumes are scaled by the pattern's level; 100 leaves them as written.
constexpr int kFullLevel = 100;  // a pattern's level, in percent of the written volumes
// A module name longer than this is cut to this many characters.
constexpr size_t kNameLength = 20;

enum class Kind { Melody, Chords, Arpeggio, Drums, Echo };

// Channels take consecutive module channels in declaration order: `first` is the previous
// channel's first plus its voices.
struct Channel {
    Kind kind = Kind::Melody;
    std::string name;
    int first = 0;   // first module channel
    int voices = 1;  // module channels used
    int instrument = 0;
    int volume = kDefaultVolume;
    int pan = kCentre;
    // A note number; chord tones are placed in the twelve semitones from this note upward.
    int low = 0;     // lowest note of a chord's octave
    // Index into channels_, always an earlier melody channel.
    int source = 0;  // echo: index of the channel repeated
    int delay = 0;
    int spread = 40;  // chords: panning between neighbouring voices
};

// One sample can stand for several drums: the three tom letters play the same "tom" instrument at
// different notes.
struct DrumSound {
    const char* instrument;
    int note;
};

// What each drum letter plays.
const std::map<char, DrumSound>& DrumKit() {
    // Keyed by lower-case letter; an upper-case letter plays the same drum accented.
    static const std::map<char, DrumSound> kKit = {
        {'k', {"kick", kNoteC4}},    {'s', {"snare", kNoteC4}}, {'h', {"hat", kNoteC4}},
        {'o', {"openhat", kNoteC4}}, {'c', {"crash", kNoteC4}}, {'t', {"tom", kNoteC4 + 7}},
        {'m', {"tom", kNoteC4 + 2}}, {'l', {"tom", kNoteC4 - 3}}, {'p', {"clap", kNoteC4}},
        {'r', {"rim", kNoteC4}},
    };
    return kKit;
}

// Semitone intervals of each chord above its root.
const std::map<std::string, std::vector<int>>& ChordShapes() {
    // Three intervals each, so an arpeggio can pack the upper two into one effect byte; "7", "m7"
    // and "add9" leave out the fifth.
    static const std::map<std::string, std::vector<int>> kShapes = {
        {"", {0, 4, 7}},     {"m", {0, 3, 7}},    {"sus2", {0, 2, 7}},  {"sus4", {0, 5, 7}},
        {"dim", {0, 3, 6}},  {"aug", {0, 4, 8}},  {"7", {0, 4, 10}},    {"m7", {0, 3, 10}},
        {"maj7", {0, 4, 11}}, {"5", {0, 7, 12}},  {"add9", {0, 4, 14}},
    };
    return kShapes;
}

// A comment starts with a word that begins with '#', so that sharps in
// notes such as c#5 are not taken for one.
size_t CommentStart(const std::string& line) {
    // Returns npos when there is no comment, so substr(0, npos) keeps the whole line.
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return i;
    return std::string::npos;
}

struct Token {
    std::string head;  // note, chord, 'r' or '~'
    int length = 0;    // 0 = carry the previous length
    int volume = -1;   // -1 = the channel's
};

// Used once per score: Run fills module_ and returns a copy of it.
class Parser {
public:
    Parser(const std::string& text, const InstrumentSource& source) : text_(text), source_(source) {}
    Module Run();

private:
    // Every parse error names the score line being read.
    [[noreturn]] void Fail(const std::string& what) const {
        throw std::runtime_error("score line " + std::to_string(line_) + ": " + what);
    }
    int Number(const std::string& s) const;
    int PitchClass(char letter, const std::string& accidental) const;
    int ParseNote(const std::string& s) const;
    Token ParseToken(const std::string& word) const;
    int InstrumentIndex(const std::string& name);
    void Header(const std::string& keyword, std::vector<std::string>& words);
    void DeclareChannel(Kind kind, std::vector<std::string>& words);
    void PatternLine(const std::string& channelName, const std::vector<std::string>& words);
    void WriteMelody(const Channel& c, const std::vector<std::string>& words, int& row);
    void WriteChords(const Channel& c, const std::vector<std::string>& words, int& row);
    void WriteDrums(const Channel& c, const std::vector<std::string>& words, int& row);
    void CloseEvent(const Channel& c, int from, int to, int row, const std::vector<int>* arp);
    void EndPattern();
    void WriteEcho(const Channel& echo);
    Cell NoteCell(const Channel& c, int note, int volume, int pan) const;
    int SoundingNote(int channel, int row) const;
    // A length given on a token becomes the channel's carried length, and tokens without one reuse
    // it: "c4:2 d4 e4:8 f4" takes 2, 2, 8 and 8 rows.
    int Length(const Channel& c, const Token& t) {
        int& carry = carry_[c.name];
        if (t.length) carry = t.length;
        return carry;
    }

    // Held by reference, so the text and source must outlive the Parser.
    const std::string& text_;
    const InstrumentSource& source_;
    int line_ = 0;
    Module module_;
    // Instrument name to its 1-based number in module_.instruments.
    std::map<std::string, int> instrumentIndex_;
    std::vector<Channel> channels_;
    std::map<std::string, int> patternIndex_;
    bool inPattern_ = false;
    int level_ = kFullLevel;  // the current pattern's
    // Keyed by channel name; only channels given a line in this pattern appear.
    std::map<std::string, int> filled_;  // rows written per channel in this pattern
    std::map<std::string, int> carry_;   // the length a token without one takes
};

int Parser::Number(const std::string& s) const {
    // Digits only, so signs, spaces and empty strings are refused.
    if (s.empty() || !std::all_of(s.begin(), s.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
        Fail("expected a number, got '" + s + "'");
    return std::stoi(s);
}

int Parser::PitchClass(char letter, const std::string& accidental) const {
    static const int kNatural[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    // Setting bit 0x20 lower-cases an ASCII letter, so "A" and "a" both index the table from 'a'.
    const int lower = letter | 0x20;
    if (lower < 'a' || lower > 'g') Fail(std::string("not a note letter: ") + letter);
    int pc = kNatural[lower - 'a'];
    if (accidental == "#") ++pc;
    if (accidental == "b") --pc;
    // Wraps flats and sharps back into 0..11: cb gives -1, returned as 11.
    return (pc + 12) % 12;
}

// "c4" is middle C; "f#3", "bb5" and so on.
int Parser::ParseNote(const std::string& s) const {
    if (s.size() < 2) Fail("bad note '" + s + "'");
    // A 'b' after the letter is a flat only when more follows it.
    const bool accidental = s[1] == '#' || (s[1] == 'b' && s.size() > 2);
    const int pc = PitchClass(s[0], accidental ? s.substr(1, 1) : "");
    const int octave = Number(s.substr(accidental ? 2 : 1));
    // Semitones from C-0, so that B#3 and Cb4 land an octave right.
    int semis = octave * 12 + pc;
    // b#3: octave 3 and pitch class 0 give 36, plus 12 is 48, note 49, the same as c4. cb4: 48 +
    // 11 = 59, minus 12 is 47, note 48, which is b3.
    if (accidental && s[1] == '#' && pc == 0) semis += 12;
    if (accidental && s[1] == 'b' && pc == 11) semis -= 12;
    const int note = semis + 1;
    // c0 is note 1 and b7 is note 96; c8 is refused.
    if (note < 1 || note > kLastNote) Fail("note out of range: " + s);
    return note;
}

// Token form is HEAD[:LENGTH][@VOLUME]; '@' is split off first, so "c4:2@40" parses while
// "c4@40:2" fails as a bad number.
Token Parser::ParseToken(const std::string& word) const {
    Token t;
    std::string rest = word;
    const size_t at = rest.find('@');
    if (at != std::string::npos) {
        t.volume = Number(rest.substr(at + 1));
        if (t.volume > kMaxVolume) Fail("volume above 64: " + word);
        rest = rest.substr(0, at);
    }
    const size_t colon = rest.find(':');
    if (colon != std::string::npos) {
        t.length = Number(rest.substr(colon + 1));
        if (t.length == 0) Fail("zero length: " + word);
        rest = rest.substr(0, colon);
    }
    if (rest.empty()) Fail("empty token: " + word);
    t.head = rest;
    return t;
}

int Parser::InstrumentIndex(const std::string& name) {
    const auto it = instrumentIndex_.find(name);
    if (it != instrumentIndex_.end()) return it->second;
    // An unknown name makes the source throw; the message is rethrown with the score line.
    try {
        module_.instruments.push_back(source_(name));
    } catch (const std::exception& e) {
        Fail(e.what());
    }
    // Read after the push, so the first instrument is numbered 1.
    const int index = static_cast<int>(module_.instruments.size());
    instrumentIndex_[name] = index;
    return index;
}

// Words are keyword, name, then an instrument (or for an echo its source channel), then key/value
// option pairs. Drums take no instrument word because each hit picks its own.
void Parser::DeclareChannel(Kind kind, std::vector<std::string>& words) {
    Channel c;
    c.kind = kind;
    if (words.size() < 2) Fail("channel needs a name");
    c.name = words[1];
    size_t next = 2;
    if (kind == Kind::Echo) {
        if (words.size() < 3) Fail("echo needs a source channel");
        const auto src = std::find_if(channels_.begin(), channels_.end(),
                                      [&](const Channel& o) { return o.name == words[2]; });
        if (src == channels_.end() || src->kind != Kind::Melody) Fail("echo source must be a melody: " + words[2]);
        c.source = static_cast<int>(src - channels_.begin());
        // An echo plays its source's instrument.
        c.instrument = src->instrument;
        next = 3;
    } else if (kind != Kind::Drums) {
        if (words.size() < 3) Fail("channel needs an instrument");
        c.instrument = InstrumentIndex(words[2]);
        next = 3;
    }
    for (size_t i = next; i < words.size(); i += 2) {
        if (i + 1 >= words.size()) Fail("option without a value: " + words[i]);
        const std::string& key = words[i];
        const std::string& value = words[i + 1];
        // Volume is clamped to 64 and pan and spread to 255; an option not valid for this kind of
        // channel fails as unknown.
        if (key == "vol") c.volume = std::min(Number(value), kMaxVolume);
        else if (key == "pan") c.pan = std::min(Number(value), 255);
        else if (key == "voices" && kind == Kind::Chords) c.voices = std::max(1, Number(value));
        else if (key == "spread" && kind == Kind::Chords) c.spread = std::min(Number(value), 255);
        else if (key == "low" && (kind == Kind::Chords || kind == Kind::Arpeggio)) c.low = ParseNote(value);
        else if (key == "delay" && kind == Kind::Echo) c.delay = Number(value);
        else Fail("unknown option: " + key);
    }
    if ((kind == Kind::Chords || kind == Kind::Arpeggio) && c.low == 0) Fail("chords need 'low NOTE'");
    c.first = channels_.empty() ? 0 : channels_.back().first + channels_.back().voices;
    channels_.push_back(c);
}

// Headers are refused once a pattern exists, so the channel layout cannot change between patterns.
void Parser::Header(const std::string& keyword, std::vector<std::string>& words) {
    if (!module_.patterns.empty()) Fail("header line after the first pattern: " + keyword);
    if (keyword == "name") {
        std::string name;
        // The remaining words are joined with single spaces.
        for (size_t i = 1; i < words.size(); ++i) name += (i > 1 ? " " : "") + words[i];
        module_.name = name.substr(0, kNameLength);
    } else if (keyword == "speed" && words.size() == 2) {
        module_.speed = Number(words[1]);
    } else if (keyword == "bpm" && words.size() == 2) {
        module_.bpm = Number(words[1]);
    } else if (keyword == "melody") {
        DeclareChannel(Kind::Melody, words);
    } else if (keyword == "chords") {
        DeclareChannel(Kind::Chords, words);
    } else if (keyword == "arpeggio") {
        DeclareChannel(Kind::Arpeggio, words);
    } else if (keyword == "drums") {
        DeclareChannel(Kind::Drums, words);
    } else if (keyword == "echo") {
        DeclareChannel(Kind::Echo, words);
    } else {
        Fail("unknown line: " + keyword);
    }
}

// The note a channel is holding just before row of the current pattern, or
// 0 if it has none there (or was released).
int Parser::SoundingNote(int channel, int row) const {
    const Pattern& p = module_.patterns.back();
    for (int r = row - 1; r >= 0; --r) {
        const uint8_t note = p.at(r, channel).note;
        if (note == kKeyOff) return 0;
        if (note) return note;
    }
    return 0;
}

Cell Parser::NoteCell(const Channel& c, int note, int volume, int pan) const {
    Cell cell;
    cell.note = static_cast<uint8_t>(note);
    cell.instrument = static_cast<uint8_t>(c.instrument);
    const int written = volume < 0 ? c.volume : volume;
    // The volume byte is 0x10 plus the level-scaled volume, rounded half up: written 48 at level
    // 75 gives (3600 + 50) / 100 = 36, byte 0x34.
    cell.volume = static_cast<uint8_t>(0x10 + (written * level_ + kFullLevel / 2) / kFullLevel);
    // Every struck note also sets its channel's panning.
    cell.effect = kEffectPanning;
    cell.param = static_cast<uint8_t>(std::clamp(pan, 0, 255));
    return cell;
}

// `row` is this channel's filled-row count and advances by each token's length; "|" bar marks are
// skipped. "~" writes nothing, so the previous note goes on sounding.
void Parser::WriteMelody(const Channel& c, const std::vector<std::string>& words, int& row) {
    Pattern& p = module_.patterns.back();
    // Instrument numbers are 1-based, hence the minus one.
    const bool holds = HoldsNotes(module_.instruments[static_cast<size_t>(c.instrument - 1)]);
    for (size_t i = 1; i < words.size(); ++i) {
        if (words[i] == "|") continue;
        const Token t = ParseToken(words[i]);
        const int length = Length(c, t);
        // Checked before writing, so a token must end on or before the pattern's last row.
        if (row + length > p.rows) Fail(c.name + " runs past the pattern's end");
        if (t.head == "r") {
            // A rest writes a key-off only for an instrument with a sustain point; any other
            // sample is left to ring out through the rest.
            if (holds) p.at(row, c.first).note = kKeyOff;
        } else if (t.head != "~") {
            p.at(row, c.first) = NoteCell(c, ParseNote(t.head), t.volume, c.pan);
        }
        row += length;
    }
}

// Chord tokens: each voice gets one tone of the chord; an arpeggio channel
// plays the root and cycles through the other two with the arpeggio effect.
void Parser::WriteChords(const Channel& c, const std::vector<std::string>& words, int& row) {
    Pattern& p = module_.patterns.back();
    for (size_t i = 1; i < words.size(); ++i) {
        if (words[i] == "|") continue;
        const Token t = ParseToken(words[i]);
        const int length = Length(c, t);
        if (row + length > p.rows) Fail(c.name + " runs past the pattern's end");
        if (t.head == "r") {
            for (int v = 0; v < c.voices; ++v) p.at(row, c.first + v).note = kKeyOff;
        } else if (t.head == "~") {
            if (c.kind == Kind::Arpeggio) {
                // Keep cycling the chord that is sounding.
                const Cell before = row > 0 ? p.at(row - 1, c.first) : Cell{};
                for (int r = row; r < row + length && before.effect == kEffectArpeggio; ++r) {
                    p.at(r, c.first).effect = kEffectArpeggio;
                    p.at(r, c.first).param = before.param;
                }
            }
        } else {
            const std::string& head = t.head;
            const bool accidental = head.size() > 1 && (head[1] == '#' || head[1] == 'b');
            // Capitals keep chord names apart from note names such as c4.
            if (head[0] < 'A' || head[0] > 'G') Fail("chord must start with a capital: " + head);
            const int root = PitchClass(head[0], accidental ? head.substr(1, 1) : "");
            const auto shape = ChordShapes().find(head.substr(accidental ? 2 : 1));
            if (shape == ChordShapes().end()) Fail("unknown chord: " + head);
            const std::vector<int>& intervals = shape->second;
            // Semitones above `low`, mod 12, added to it: with low c4 (note 49, 48 semitones from
            // C-0), place(7) = 49 + 7 = 56, g4.
            const auto place = [&](int pc) { return c.low + ((pc - (c.low - 1)) % 12 + 12) % 12; };
            if (c.kind == Kind::Chords) {
                // Voices take the tones from low to high; a voice whose tone
                // stays the same holds it instead of striking it again.
                std::vector<int> tones;
                // With more voices than tones the intervals repeat, so a fourth voice doubles the
                // root on the same placed note.
                for (int v = 0; v < c.voices; ++v)
                    tones.push_back(place((root + intervals[static_cast<size_t>(v) % intervals.size()]) % 12));
                std::sort(tones.begin(), tones.end());
                for (int v = 0; v < c.voices; ++v) {
                    const int note = tones[static_cast<size_t>(v)];
                    // The voice keeps the note it already holds instead of striking it again.
                    if (SoundingNote(c.first + v, row) == note) continue;
                    // Voices spread evenly about the channel's pan: three voices, pan 128, spread
                    // 40 give 88, 128 and 168.
                    const int pan = c.pan + (2 * v - (c.voices - 1)) * c.spread / 2;
                    p.at(row, c.first + v) = NoteCell(c, note, t.volume, pan);
                }
            } else {
                p.at(row, c.first) = NoteCell(c, place(root), t.volume, c.pan);
                // Second interval in the high nibble, third in the low: C major gives 0x47, a "5"
                // chord 0x7C.
                const uint8_t param = static_cast<uint8_t>((intervals[1] << 4) | intervals[2]);
                for (int r = row + 1; r < row + length; ++r) {
                    p.at(r, c.first).effect = kEffectArpeggio;
                    p.at(r, c.first).param = param;
                }
            }
        }
        row += length;
    }
}

// Each character is one row: '.' leaves the row empty and '|' takes none, so "k.h.|s.h." fills
// eight rows. Drum words take no lengths or volumes.
void Parser::WriteDrums(const Channel& c, const std::vector<std::string>& words, int& row) {
    Pattern& p = module_.patterns.back();
    for (size_t i = 1; i < words.size(); ++i) {
        for (char ch : words[i]) {
            if (ch == '|') continue;
            if (row >= p.rows) Fail(c.name + " runs past the pattern's end");
            if (ch != '.') {
                const auto hit = DrumKit().find(static_cast<char>(ch | 0x20));
                if (hit == DrumKit().end()) Fail(std::string("unknown drum: ") + ch);
                // A copy of the channel carrying this hit's instrument number, so NoteCell writes
                // the drum's own sample.
                Channel drum = c;
                drum.instrument = InstrumentIndex(hit->second.instrument);
                const bool accent = ch >= 'A' && ch <= 'Z';
                // Accents raise the volume by a third, capped at 64: 30 becomes 40 and 48 becomes
                // 64.
                const int volume = accent ? std::min(kMaxVolume, c.volume * 4 / 3) : c.volume;
                p.at(row, c.first) = NoteCell(drum, hit->second.note, volume, c.pan);
            }
            ++row;
        }
    }
}

// A channel may take several lines in one pattern; each continues from the row the last one
// reached.
void Parser::PatternLine(const std::string& channelName, const std::vector<std::string>& words) {
    const auto it = std::find_if(channels_.begin(), channels_.end(),
                                 [&](const Channel& c) { return c.name == channelName; });
    if (it == channels_.end()) Fail("unknown channel: " + channelName);
    if (it->kind == Kind::Echo) Fail("an echo channel follows its source and takes no notes");
    // Written to by the Write methods through this reference; a std::map element stays in place as
    // other keys are added.
    int& row = filled_[channelName];
    if (!carry_.count(channelName)) carry_[channelName] = kDefaultLength;
    switch (it->kind) {
        case Kind::Melody: WriteMelody(*it, words, row); break;
        case Kind::Chords:
        case Kind::Arpeggio: WriteChords(*it, words, row); break;
        default: WriteDrums(*it, words, row); break;
    }
}

// The echo repeats its source's notes `delay` rows later, at its own volume
// and panning, within the same pattern.
void Parser::WriteEcho(const Channel& echo) {
    Pattern& p = module_.patterns.back();
    const Channel& source = channels_[static_cast<size_t>(echo.source)];
    for (int row = p.rows - 1; row >= echo.delay; --row) {
        const Cell& from = p.at(row - echo.delay, source.first);
        Cell& to = p.at(row, echo.first);
        if (from.note == kKeyOff) to.note = kKeyOff;
        else if (from.note) to = NoteCell(echo, from.note, -1, echo.pan);
    }
}

void Parser::EndPattern() {
    const Pattern& p = module_.patterns.back();
    // Channels with no line in this pattern are not checked and stay empty.
    for (const auto& [name, rows] : filled_)
        if (rows != p.rows) Fail(name + " fills " + std::to_string(rows) + " of " + std::to_string(p.rows) + " rows");
    for (const Channel& c : channels_)
        if (c.kind == Kind::Echo) WriteEcho(c);
    filled_.clear();
    // Clearing the carries resets every channel's length to the default in the next pattern.
    carry_.clear();
    inPattern_ = false;
}

Module Parser::Run() {
    std::istringstream lines(text_);
    std::string raw;
    while (std::getline(lines, raw)) {
        ++line_;
        const std::string body = raw.substr(0, CommentStart(raw));
        std::istringstream in(body);
        std::vector<std::string> words;
        for (std::string w; in >> w;) words.push_back(w);
        if (words.empty()) continue;
        const std::string& keyword = words[0];
        // Inside a pattern every line but "end" is taken as a channel's line, keyed by the
        // channel's name.
        if (inPattern_) {
            if (keyword == "end") EndPattern();
            else PatternLine(keyword, words);
        } else if (keyword == "pattern") {
            if (channels_.empty()) Fail("pattern before any channel");
            // "pattern NAME" is two words and each option adds two, so an odd count means a
            // missing value.
            if (words.size() % 2 != 0) Fail("pattern NAME [rows N] [level PERCENT]");
            if (patternIndex_.count(words[1])) Fail("pattern defined twice: " + words[1]);
            module_.channels = channels_.back().first + channels_.back().voices;
            // Five module channels become six.
            module_.channels += module_.channels % 2;  // the format wants an even count
            int rows = kDefaultRows;
            level_ = kFullLevel;
            for (size_t i = 2; i < words.size(); i += 2) {
                if (words[i] == "rows") rows = Number(words[i + 1]);
                else if (words[i] == "level") level_ = Number(words[i + 1]);
                else Fail("pattern NAME [rows N] [level PERCENT]");
            }
            if (rows < 1 || rows > 256) Fail("a pattern has 1 to 256 rows");
            if (level_ < 1 || level_ > kFullLevel) Fail("a pattern's level is 1 to 100");
            patternIndex_[words[1]] = static_cast<int>(module_.patterns.size());
            module_.patterns.emplace_back(rows, module_.channels);
            inPattern_ = true;
        } else if (keyword == "order") {
            for (size_t i = 1; i < words.size(); ++i) {
                if (words[i] == "loop") {
                    // Restart points at the next pattern listed; several order lines append, and
                    // the last "loop" wins.
                    module_.restart = static_cast<int>(module_.order.size());
                    continue;
                }
                const auto it = patternIndex_.find(words[i]);
                if (it == patternIndex_.end()) Fail("order names an unknown pattern: " + words[i]);
                module_.order.push_back(static_cast<uint8_t>(it->second));
            }
        } else {
            Header(keyword, words);
        }
    }
    if (inPattern_) Fail("pattern without 'end'");
    if (module_.order.empty()) Fail("no order");
    // Also fails when "loop" is the last word of the order.
    if (module_.restart >= static_cast<int>(module_.order.size())) Fail("nothing to play after 'loop'");
    return module_;
}

}  // namespace

// The Parser is a temporary, so text and instruments need only last for this call.
Module ParseScore(const std::string& text, const InstrumentSource& instruments) {
    return Parser(text, instruments).Run();
}

}  // namespace assetgen
