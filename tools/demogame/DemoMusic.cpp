// The demo game's menu music: a generated looping tune as a Standard MIDI File in Music.q7g.
#include "DemoMusic.h"

#include "DemoGroups.h"
#include "PathUtil.h"
#include "RandomSource.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace brixo {
namespace {

constexpr int kTicksPerQuarter = 96;
constexpr int kTicksPerEighth = kTicksPerQuarter / 2;
constexpr int kTicksPerBar = 4 * kTicksPerQuarter;
constexpr int kBars = 8;
constexpr int kTuneTicks = kBars * kTicksPerBar;
constexpr int kBeatsPerMinute = 108;
constexpr uint32_t kMelodySeed = 4711;

constexpr uint8_t kMelodyChannel = 0;
constexpr uint8_t kBassChannel = 1;
constexpr uint8_t kDrumChannel = 9; // the General MIDI percussion channel
constexpr uint8_t kFluteProgram = 73;
constexpr uint8_t kBassProgram = 33; // fingered electric bass
constexpr uint8_t kKick = 36;
constexpr uint8_t kSnare = 38;
constexpr uint8_t kClosedHat = 42;

// A chord by the pitches of its tones within one octave from C (0..11), root first.
struct Chord {
    std::array<int, 3> Tones;
};
constexpr Chord kC{{0, 4, 7}};
constexpr Chord kAm{{9, 0, 4}};
constexpr Chord kF{{5, 9, 0}};
constexpr Chord kG{{7, 11, 2}};
constexpr Chord kDm{{2, 5, 9}};
// One chord per bar: the loop turns back to C at its end.
constexpr std::array<Chord, kBars> kProgression{kC, kAm, kF, kG, kC, kAm, kDm, kG};

// The C major scale from G4 to C6, the melody's range.
constexpr std::array<int, 11> kMelodyScale{67, 69, 71, 72, 74, 76, 77, 79, 81, 83, 84};
constexpr int kMelodyNotes = static_cast<int>(kMelodyScale.size());

// Rhythms of one bar in eighths.
constexpr std::array<std::array<int, 5>, 6> kRhythms{{
    {2, 2, 2, 2, 0},
    {1, 1, 2, 2, 2},
    {3, 1, 2, 2, 0},
    {2, 1, 1, 2, 2},
    {4, 2, 2, 0, 0},
    {2, 2, 4, 0, 0},
}};

struct MidiEvent {
    int Tick = 0;
    int Order = 0; // events of one tick: setup first, then note-offs, then note-ons
    std::vector<uint8_t> Bytes;
};

class Track {
public:
    void Meta(uint8_t type, std::vector<uint8_t> data) {
        std::vector<uint8_t> bytes{0xFF, type};
        AppendLength(bytes, data.size());
        bytes.insert(bytes.end(), data.begin(), data.end());
        events_.push_back({0, 0, std::move(bytes)});
    }
    void Name(std::string_view utf8) { Meta(0x03, Latin1Bytes(utf8)); }
    void Setup(std::vector<uint8_t> bytes) { events_.push_back({0, 0, std::move(bytes)}); }
    void Note(uint8_t channel, int tick, int length, uint8_t pitch, uint8_t velocity) {
        events_.push_back({tick, 2, {static_cast<uint8_t>(0x90 | channel), pitch, velocity}});
        events_.push_back(
            {tick + length, 1, {static_cast<uint8_t>(0x80 | channel), pitch, uint8_t{64}}});
    }

    // The "MTrk" chunk: the events in time order, closed by the end-of-track event at the end
    // of the tune, so that every track loops on the bar.
    std::vector<uint8_t> Chunk() const {
        std::vector<MidiEvent> events = events_;
        std::stable_sort(events.begin(), events.end(), [](const MidiEvent& a, const MidiEvent& b) {
            return a.Tick != b.Tick ? a.Tick < b.Tick : a.Order < b.Order;
        });
        std::vector<uint8_t> body;
        int now = 0;
        for (const MidiEvent& event : events) {
            AppendLength(body, static_cast<size_t>(event.Tick - now));
            body.insert(body.end(), event.Bytes.begin(), event.Bytes.end());
            now = event.Tick;
        }
        AppendLength(body, static_cast<size_t>(kTuneTicks - now));
        body.insert(body.end(), {0xFF, 0x2F, 0x00});
        std::vector<uint8_t> chunk{'M', 'T', 'r', 'k'};
        AppendBigEndian(chunk, body.size(), 4);
        chunk.insert(chunk.end(), body.begin(), body.end());
        return chunk;
    }

    // A MIDI variable-length quantity: seven bits per byte, most significant first.
    static void AppendLength(std::vector<uint8_t>& out, size_t value) {
        std::array<uint8_t, 5> groups{};
        int count = 0;
        do {
            groups[static_cast<size_t>(count++)] = static_cast<uint8_t>(value & 0x7F);
            value >>= 7;
        } while (value != 0);
        while (count-- > 0)
            out.push_back(
                static_cast<uint8_t>(groups[static_cast<size_t>(count)] | (count > 0 ? 0x80 : 0)));
    }
    static void AppendBigEndian(std::vector<uint8_t>& out, size_t value, int bytes) {
        for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
            out.push_back(static_cast<uint8_t>(value >> shift));
    }

private:
    std::vector<MidiEvent> events_;
};

std::vector<uint8_t> ProgramChange(uint8_t channel, uint8_t program) {
    return {static_cast<uint8_t>(0xC0 | channel), program};
}
std::vector<uint8_t> Volume(uint8_t channel, uint8_t volume) {
    return {static_cast<uint8_t>(0xB0 | channel), 7, volume};
}

Track TempoTrack() {
    Track track;
    track.Name("Brixo 4 Menü");
    track.Meta(0x58, {4, 2, 24, 8}); // 4/4, a click every quarter
    const uint32_t microsPerQuarter = 60000000 / kBeatsPerMinute;
    track.Meta(0x51, {static_cast<uint8_t>(microsPerQuarter >> 16),
                      static_cast<uint8_t>(microsPerQuarter >> 8),
                      static_cast<uint8_t>(microsPerQuarter)});
    return track;
}

bool IsChordTone(int pitch, const Chord& chord) {
    return std::find(chord.Tones.begin(), chord.Tones.end(), pitch % 12) != chord.Tones.end();
}

// The scale position nearest to `from` whose note belongs to `chord`.
int NearestChordTone(int from, const Chord& chord) {
    for (int distance = 0; distance < kMelodyNotes; ++distance)
        for (int candidate : {from - distance, from + distance})
            if (candidate >= 0 && candidate < kMelodyNotes &&
                IsChordTone(kMelodyScale[static_cast<size_t>(candidate)], chord))
                return candidate;
    return from;
}

// The melody walks the scale in small steps and lands on chord tones on the strong beats. The
// second half starts with the first two bars again, and the last note leads back to the start.
Track MelodyTrack() {
    Track track;
    track.Name("Melodie");
    track.Setup(ProgramChange(kMelodyChannel, kFluteProgram));
    track.Setup(Volume(kMelodyChannel, 100));
    const RandomSource random = SeededRandom(kMelodySeed);
    struct Played {
        int Start;
        int Length;
        int Position;
    };
    std::vector<Played> notes;
    int position = 3; // C5
    for (int bar = 0; bar < kBars; ++bar) {
        if (bar == 4 || bar == 5) { // repeat the opening bars
            for (const Played& note : std::vector<Played>(notes))
                if (note.Start / kTicksPerBar == bar - 4)
                    notes.push_back({note.Start + 4 * kTicksPerBar, note.Length, note.Position});
            position = notes.back().Position;
            continue;
        }
        const auto& rhythm = kRhythms[static_cast<size_t>(random() % kRhythms.size())];
        int eighth = 0;
        for (int length : rhythm) {
            if (length == 0)
                break;
            if (eighth % 4 == 0) {
                position = NearestChordTone(position, kProgression[static_cast<size_t>(bar)]);
            } else {
                static constexpr std::array<int, 4> kSteps{-2, -1, 1, 2};
                position = std::clamp(position + kSteps[static_cast<size_t>(random() % 4)], 0,
                                      kMelodyNotes - 1);
            }
            notes.push_back({bar * kTicksPerBar + eighth * kTicksPerEighth,
                             length * kTicksPerEighth, position});
            eighth += length;
        }
    }
    notes.back().Position = 4; // D5 over G, which resolves to the C of the first bar
    for (const Played& note : notes) {
        const bool strong = note.Start % kTicksPerQuarter == 0;
        track.Note(kMelodyChannel, note.Start, note.Length - 4,
                   static_cast<uint8_t>(kMelodyScale[static_cast<size_t>(note.Position)]),
                   strong ? 96 : 80);
    }
    return track;
}

// Root, fifth and octave on every bar.
Track BassTrack() {
    Track track;
    track.Name("Bass");
    track.Setup(ProgramChange(kBassChannel, kBassProgram));
    track.Setup(Volume(kBassChannel, 110));
    for (int bar = 0; bar < kBars; ++bar) {
        const int root = 36 + kProgression[static_cast<size_t>(bar)].Tones[0];
        const int start = bar * kTicksPerBar;
        struct Step {
            int Eighth;
            int Length;
            int Interval;
        };
        static constexpr std::array<Step, 4> kPattern{
            {{0, 3, 0}, {3, 1, 7}, {4, 2, 12}, {6, 2, 7}}};
        for (const Step& step : kPattern)
            track.Note(kBassChannel, start + step.Eighth * kTicksPerEighth,
                       step.Length * kTicksPerEighth - 6,
                       static_cast<uint8_t>(root + step.Interval), step.Eighth == 0 ? 100 : 84);
    }
    return track;
}

// Kick on one and three, snare on two and four, closed hi-hat on every eighth.
Track DrumTrack() {
    Track track;
    track.Name("Schlagzeug");
    track.Setup(Volume(kDrumChannel, 90));
    for (int eighth = 0; eighth < kTuneTicks / kTicksPerEighth; ++eighth) {
        const int tick = eighth * kTicksPerEighth;
        track.Note(kDrumChannel, tick, kTicksPerEighth / 2, kClosedHat, eighth % 2 == 0 ? 70 : 50);
        if (eighth % 2 == 0)
            track.Note(kDrumChannel, tick, kTicksPerEighth / 2, eighth % 4 == 0 ? kKick : kSnare,
                       90);
    }
    return track;
}

} // namespace

std::vector<uint8_t> MenuTuneMidi() {
    const std::array<Track, 4> tracks{TempoTrack(), MelodyTrack(), BassTrack(), DrumTrack()};
    std::vector<uint8_t> file{'M', 'T', 'h', 'd', 0, 0, 0, 6};
    Track::AppendBigEndian(file, 1, 2); // format 1: tracks played together
    Track::AppendBigEndian(file, tracks.size(), 2);
    Track::AppendBigEndian(file, kTicksPerQuarter, 2);
    for (const Track& track : tracks) {
        const std::vector<uint8_t> chunk = track.Chunk();
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    return file;
}

bool WriteMusic(const std::string& gameDir, std::string& error) {
    return WriteGroupFile(JoinPath(gameDir, "Music.q7g"),
                          {FileEntry(kMenuMusicEntry, MenuTuneMidi())}, "Tarnhill Works", error);
}

} // namespace brixo
