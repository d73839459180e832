/*
 * Serialises a Module into an XM byte image. Check runs first, then the song header with its
 * 256-slot order table, each pattern with its cells packed, and each instrument with one 16-bit
 * sample stored as deltas. SongSeconds and LoopSeconds derive playing time from the order list,
 * the pattern rows, speed and BPM.
 */
#include "sound/xm_writer.h"

#include <cmath>
#include <stdexcept>

#include "sound/byte_writer.h"

namespace assetgen {

namespace {

constexpr uint16_t kVersion = 0x0104;
// Size of the song header, counted from its own size field.
constexpr uint32_t kSongHeaderSize = 276;
constexpr int kOrderSlots = 256;
constexpr uint16_t kLinearFrequencies = 1;
constexpr uint32_t kPatternHeaderSize = 9;
constexpr uint32_t kInstrumentHeaderSize = 263;
constexpr uint32_t kSampleHeaderSize = 40;
constexpr int kEnvelopeSlots = 12;
constexpr int kNoteSlots = 96;
constexpr uint8_t kEnvelopeOn = 1, kEnvelopeSustain = 2;
constexpr uint8_t kForwardLoop = 1, kSixteenBit = 0x10;
// Unmodified samples play C-4 at this rate.
constexpr double kBaseRate = 8363;

void WriteSongHeader(ByteWriter& w, const Module& m) {
    w.Text("Extended Module: ");
    w.Fixed(m.name, 20);
    w.U8(0x1A);
    w.Fixed("Quorbital assetgen", 20);
    w.U16(kVersion);
    w.U32(kSongHeaderSize);
    w.U16(static_cast<uint16_t>(m.order.size()));
    w.U16(static_cast<uint16_t>(m.restart));
    w.U16(static_cast<uint16_t>(m.channels));
    w.U16(static_cast<uint16_t>(m.patterns.size()));
    w.U16(static_cast<uint16_t>(m.instruments.size()));
    w.U16(kLinearFrequencies);
    w.U16(static_cast<uint16_t>(m.speed));
    w.U16(static_cast<uint16_t>(m.bpm));
    // The order table always takes 256 bytes; slots past the order's end are zero.
    for (int i = 0; i < kOrderSlots; ++i) w.U8(i < static_cast<int>(m.order.size()) ? m.order[static_cast<size_t>(i)] : 0);
}

// Packs one cell: a flag byte says which fields follow, unless all five do.
void WriteCell(ByteWriter& w, const Cell& c) {
    const uint8_t fields[] = {c.note, c.instrument, c.volume, c.effect, c.param};
    uint8_t flags = 0x80;
    // Bit i is set for each non-zero field, on top of the 0x80 packing mark: an empty cell is the
    // single byte 0x80, and a note-only cell is 0x81 followed by the note.
    for (int i = 0; i < 5; ++i)
        if (fields[i]) flags |= static_cast<uint8_t>(1 << i);
    // When all five fields are present (0x9F), the flag byte is left out and the five bytes are
    // written raw.
    if (flags != 0x9F) w.U8(flags);
    for (int i = 0; i < 5; ++i)
        if (flags == 0x9F || fields[i]) w.U8(fields[i]);
}

void WritePattern(ByteWriter& w, const Pattern& p) {
    ByteWriter data;
    for (const Cell& c : p.cells) WriteCell(data, c);
    // The packed size must fit the header's 16-bit field.
    if (data.size() > 0xFFFF) throw std::runtime_error("pattern too large");
    w.U32(kPatternHeaderSize);
    w.U8(0);  // packing type
    w.U16(static_cast<uint16_t>(p.rows));
    w.U16(static_cast<uint16_t>(data.size()));
    w.Append(data.bytes());
}

// Relative note and finetune (1/128 semitone) that make the sample sound at
// its written pitch when C-4 is played.
void Tuning(const Instrument& in, int8_t& relativeNote, int8_t& finetune) {
    // Playing at C-4 runs the sample at 8363·2^(s/12), giving pitch pitchHz·8363·2^(s/12)/rate;
    // solving for kMiddleCHz gives s. A sample at 16726 Hz holding kMiddleCHz gives s = 12, so
    // relativeNote is 12 and finetune is 0.
    const double semitones = 12 * std::log2(in.rate * kMiddleCHz / (in.pitchHz * kBaseRate));
    const double whole = std::round(semitones);
    relativeNote = static_cast<int8_t>(whole);
    // The remainder lies within half a semitone, so finetune stays within −64..64; a remainder of
    // 0.3 gives 38.
    finetune = static_cast<int8_t>(std::lround((semitones - whole) * 128));
}

void WriteEnvelope(ByteWriter& w, const Envelope& e) {
    if (e.points.size() > kEnvelopeSlots) throw std::runtime_error("envelope has too many points");
    // Always 12 points of 4 bytes, with unused slots zero, so the header size does not depend on
    // the envelope.
    for (int i = 0; i < kEnvelopeSlots; ++i) {
        const bool used = i < static_cast<int>(e.points.size());
        w.U16(used ? e.points[static_cast<size_t>(i)].tick : 0);
        w.U16(used ? e.points[static_cast<size_t>(i)].value : 0);
    }
}

void WriteInstrument(ByteWriter& w, const Instrument& in) {
    const Envelope& env = in.envelope;
    const Envelope none;
    w.U32(kInstrumentHeaderSize);
    w.Fixed(in.name, 22);
    w.U8(0);   // type
    w.U16(1);  // one sample
    w.U32(kSampleHeaderSize);
    // 96 bytes map each note to sample 0.
    for (int i = 0; i < kNoteSlots; ++i) w.U8(0);  // every note plays sample 0
    WriteEnvelope(w, env);
    WriteEnvelope(w, none);  // panning envelope
    w.U8(static_cast<uint8_t>(env.points.size()));
    w.U8(0);
    // A negative sustain index is written as 0; the sustain bit below tells whether it is used.
    w.U8(static_cast<uint8_t>(env.sustain < 0 ? 0 : env.sustain));
    w.U8(0);  // volume loop start
    w.U8(0);  // volume loop end
    w.U8(0);  // panning sustain, loop start, loop end
    w.U8(0);
    w.U8(0);
    // The envelope is switched on only when it has points, and sustain only when it also has a
    // sustain index.
    uint8_t type = env.points.empty() ? 0 : kEnvelopeOn;
    if (!env.points.empty() && env.sustain >= 0) type |= kEnvelopeSustain;
    w.U8(type);
    w.U8(0);  // panning envelope off
    w.U8(0);  // vibrato waveform: sine
    w.U8(in.vibratoSweep);
    w.U8(in.vibratoDepth);
    w.U8(in.vibratoRate);
    w.U16(in.fadeout);
    // Counting from the size field, 241 bytes are written up to here, so 22 zero bytes bring the
    // header to 263.
    w.Fixed("", kInstrumentHeaderSize - 241);  // reserved to the header's end

    int8_t relativeNote = 0, finetune = 0;
    Tuning(in, relativeNote, finetune);
    // Loop offsets and lengths are in samples here and doubled to bytes for 16-bit data; with no
    // loop both are written as zero.
    const bool looped = in.loopLength > 0;
    w.U32(static_cast<uint32_t>(in.samples.size() * 2));
    w.U32(looped ? static_cast<uint32_t>(in.loopStart * 2) : 0);
    w.U32(looped ? static_cast<uint32_t>(in.loopLength * 2) : 0);
    w.U8(in.volume);
    w.U8(static_cast<uint8_t>(finetune));
    w.U8(static_cast<uint8_t>((looped ? kForwardLoop : 0) | kSixteenBit));
    w.U8(in.pan);
    w.U8(static_cast<uint8_t>(relativeNote));
    w.U8(0);
    w.Fixed(in.name, 22);
    // Sample data is stored as differences between neighbouring samples.
    int16_t previous = 0;
    for (int16_t v : in.samples) {
        // The subtraction is done in unsigned 16 bits, so any difference wraps: 100 then 90 is
        // stored as 100 and 0xFFF6.
        w.U16(static_cast<uint16_t>(static_cast<uint16_t>(v) - static_cast<uint16_t>(previous)));
        previous = v;
    }
}

void Check(const Module& m) {
    // The channel count must be even and lie from 2 to 32, and the order list must have 1 to 256
    // entries.
    if (m.channels < 2 || m.channels > 32 || m.channels % 2) throw std::runtime_error(m.name + ": bad channel count");
    if (m.order.empty() || m.order.size() > kOrderSlots) throw std::runtime_error(m.name + ": bad order list");
    for (uint8_t index : m.order)
        if (index >= m.patterns.size()) throw std::runtime_error(m.name + ": order names a missing pattern");
    for (const Instrument& in : m.instruments)
        if (in.loopStart + in.loopLength > static_cast<int>(in.samples.size()))
            throw std::runtime_error(in.name + ": loop past the sample's end");
}

}  // namespace

namespace {

double OrderSeconds(const Module& module, size_t from) {
    // A tick lasts 2.5 / BPM seconds.
    double rows = 0;
    for (size_t i = from; i < module.order.size(); ++i) rows += module.patterns[module.order[i]].rows;
    // 56 rows at speed 6 and 135 BPM last 56 × 6 × 2.5 / 135 ≈ 6.22 s; starting at or past the
    // order's end gives 0.
    return rows * module.speed * 2.5 / module.bpm;
}

}  // namespace

double SongSeconds(const Module& module) { return OrderSeconds(module, 0); }

// Counts from the restart entry, so an intro before it is left out.
double LoopSeconds(const Module& module) { return OrderSeconds(module, static_cast<size_t>(module.restart)); }

std::vector<uint8_t> EncodeXm(const Module& module) {
    // Validating first means a bad module throws before any bytes are built; header, patterns and
    // instruments follow in the order their counts in the header declare.
    Check(module);
    ByteWriter w;
    WriteSongHeader(w, module);
    for (const Pattern& p : module.patterns) WritePattern(w, p);
    for (const Instrument& in : module.instruments) WriteInstrument(w, in);
    return w.bytes();
}

}  // namespace assetgen
