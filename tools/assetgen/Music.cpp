// Two music loops: a calm march for the menu and a driving track for missions. Both are a whole
// number of bars written into a looping clip, so every note's release wraps into the start and
// the loop point is inaudible.
#include "ArtKit.h"
#include "Synth.h"

#include <array>

namespace s30::assetgen {

namespace {

// Notes are MIDI numbers, so adding 12 goes up an octave and adding 7 a fifth.
struct Chord {
    float root;               // MIDI note of the bass
    std::array<float, 3> pad; // MIDI notes of the pad voicing
};

// Collects the notes of one piece in a looping clip. Times and lengths are in seconds, which the
// callers work out as multiples of Beat(). The drum methods share one random stream, so their call
// order is part of what makes the result reproducible. Finish() comes last.
class Track {
public:
    // A beat is rounded to whole samples before it is multiplied up to the full length, at four
    // beats a bar. Notes are placed with the unrounded beat, so the two agree exactly when a beat
    // is a whole number of samples: at 44100 Hz, 90 bpm gives 29400 and 120 bpm gives 22050.
    Track(Rng& rng, int bpm, int bars)
        : rng(rng), beat(60.0 / bpm), clip(size_t(std::lround(60.0 / bpm * sampleRate)) * bars * 4, true) {}

    double Beat() const { return beat; }

    // Attack and hold together fill the length, and the decay runs on into the next chord, so the
    // chords blend while the next one swells. A 4-beat pad takes 0.8 + 3.2 + 0.6 = 4.6 beats. The
    // length must be at least 0.8 beats, or the hold turns negative.
    void Pad(double at, const Chord& chord, double length, float gain) {
        for (float note : chord.pad) {
            Tone t;
            t.start = at;
            t.attack = beat * 0.8;
            t.hold = length - beat * 0.8;
            t.decay = beat * 0.6;
            t.fromHz = t.toHz = Synth::MidiHz(note);
            t.wave = Wave::Saw;
            t.cutHz = 1100;
            t.detuneCents = 9;
            t.gain = gain;
            Synth::Add(clip, t);
        }
    }

    // The envelope takes about nine tenths of the length, which leaves a small gap before the next
    // note.
    void Bass(double at, float note, double length, float gain) {
        Tone t;
        t.start = at;
        t.attack = 0.006;
        t.hold = length * 0.6;
        t.decay = length * 0.3;
        t.fromHz = t.toHz = Synth::MidiHz(note);
        t.wave = Wave::Saw;
        t.cutHz = 420;
        t.gain = gain;
        Synth::Add(clip, t);
        // The second layer reuses the tone, so its pitch and timing match the first exactly; a
        // sine adds weight under the filtered saw.
        t.wave = Wave::Sine;
        t.cutHz = 0;
        t.gain = gain * 0.8f;
        Synth::Add(clip, t);
    }

    // Strikes twice: the note itself and a quieter echo three quarters of a beat later, which is
    // 0.5 s at 90 bpm.
    void Bell(double at, float note, float gain) {
        for (double echo : {0.0, 0.75}) {
            Tone t;
            t.start = at + echo * beat;
            t.attack = 0.003;
            t.decay = 0.35;
            t.fromHz = t.toHz = Synth::MidiHz(note);
            t.wave = Wave::Triangle;
            t.gain = gain * (echo > 0 ? 0.35f : 1.0f);
            Synth::Add(clip, t);
        }
    }

    // Lasts about 0.09 s, shorter than a sixteenth at 120 bpm (0.125 s), so the arpeggio notes
    // stay separate.
    void Pluck(double at, float note, float gain) {
        Tone t;
        t.start = at;
        t.attack = 0.002;
        t.decay = 0.09;
        t.fromHz = t.toHz = Synth::MidiHz(note);
        t.wave = Wave::Square;
        t.cutHz = 2500;
        t.gain = gain;
        Synth::Add(clip, t);
    }

    // A sine-like thump needs its falling pitch, from 130 Hz to 45 Hz, to sound like a drum; the
    // short noise burst at a quarter of the gain adds the click of the beater.
    void Kick(double at, float gain) {
        Tone t;
        t.start = at;
        t.attack = 0.001;
        t.decay = 0.12;
        t.fromHz = 130;
        t.toHz = 45;
        t.glide = 0.07;
        t.gain = gain;
        Synth::Add(clip, t);
        Synth::Add(clip, rng, NoiseHit{at, 0.0005, 0.003, 1000, 6000, 3000, gain * 0.25f});
    }

    void Snare(double at, float gain) {
        Synth::Add(clip, rng, NoiseHit{at, 0.001, 0.07, 500, 8000, 3000, gain});
        Tone t;
        t.start = at;
        t.decay = 0.04;
        t.fromHz = 230;
        t.toHz = 180;
        t.gain = gain * 0.5f;
        Synth::Add(clip, t);
    }

    void Hat(double at, float gain) {
        Synth::Add(clip, rng, NoiseHit{at, 0.0005, 0.018, 7000, 14000, 10000, gain});
    }

    std::vector<float> Finish() { return clip.Finish(0.8f); }

private:
    // Held by reference, so the caller's stream must outlive the track.
    Rng& rng;
    double beat;
    Clip clip;
};

std::vector<float> MenuMusic(Rng& rng) {
    // D minor, 90 beats a minute, 12 bars = 32 s.
    const std::array<Chord, 12> chords{{
        {38, {62, 65, 69}},
        {34, {62, 65, 70}},
        {41, {60, 65, 69}},
        {36, {60, 64, 67}},
        {38, {62, 65, 69}},
        {34, {62, 65, 70}},
        {43, {62, 67, 70}},
        {45, {61, 64, 69}},
        {34, {62, 65, 70}},
        {41, {60, 65, 69}},
        {43, {62, 67, 70}},
        {45, {61, 64, 69}},
    }};
    // The bar count must equal the number of chords, since the clip is sized from the one and the
    // loop below runs over the other.
    Track t(rng, 90, 12);
    double b = t.Beat();
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        double at = bar * 4 * b;
        const Chord& c = chords[bar];
        t.Pad(at, c, 4 * b, 0.16f);
        // March bass: root and fifth.
        t.Bass(at, c.root, b * 0.9, 0.5f);
        t.Bass(at + b, c.root + 7, b * 0.9, 0.35f);
        t.Bass(at + 2 * b, c.root, b * 0.9, 0.45f);
        // The last beat is split into fifth and octave, which leads into the next bar.
        t.Bass(at + 3 * b, c.root + 7, b * 0.45, 0.3f);
        t.Bass(at + 3.5 * b, c.root + 12, b * 0.45, 0.3f);
        t.Kick(at, 0.55f);
        t.Kick(at + 2 * b, 0.45f);
        t.Snare(at + b, 0.22f);
        t.Snare(at + 3 * b, 0.22f);
        t.Snare(at + 3.75 * b, 0.1f);
        for (int i = 0; i < 8; ++i) {
            t.Hat(at + i * b / 2, i % 2 == 0 ? 0.08f : 0.05f);
        }
        // A sparse bell line over the chord tones.
        const int pattern[] = {0, 1, 2, 1};
        for (int i = 0; i < 4; ++i) {
            // Leaves out every third step, counted with an offset that shifts by bar: bar 0 rests
            // on its third beat, bar 1 on its second, bar 2 on its first and fourth. Bar 0
            // therefore plays 74, 77, a rest and 77.
            if ((bar + i) % 3 != 2) {
                t.Bell(at + i * b, c.pad[size_t(pattern[i])] + 12, 0.14f);
            }
        }
        // True for the last bar of each four-bar phrase. The roll falls on top of the regular
        // snares at beats 3 and 3.75 and rises from 0.08 to 0.17.
        if (bar % 4 == 3) {
            for (int i = 0; i < 4; ++i) {
                t.Snare(at + 3 * b + i * b / 4, 0.08f + i * 0.03f); // roll into the next phrase
            }
        }
    }
    return t.Finish();
}

std::vector<float> MissionMusic(Rng& rng) {
    // E minor, 120 beats a minute, 16 bars = 32 s.
    const std::array<Chord, 16> chords{{
        {40, {64, 67, 71}},
        {40, {64, 67, 71}},
        {36, {64, 67, 72}},
        {38, {62, 66, 69}},
        {40, {64, 67, 71}},
        {40, {64, 67, 71}},
        {36, {64, 67, 72}},
        {35, {63, 66, 71}},
        {45, {64, 69, 72}},
        {36, {64, 67, 72}},
        {38, {62, 66, 69}},
        {35, {63, 66, 71}},
        {40, {64, 67, 71}},
        {36, {64, 67, 72}},
        {38, {62, 66, 69}},
        {35, {63, 66, 71}},
    }};
    // As in the menu track, the bar count has to match the chord table.
    Track t(rng, 120, 16);
    double b = t.Beat();
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        double at = bar * 4 * b;
        const Chord& c = chords[bar];
        t.Pad(at, c, 4 * b, 0.1f);
        for (int i = 0; i < 8; ++i) {
            // Every fourth eighth note jumps up an octave, for example 40, 40, 40, 52.
            float note = c.root + (i % 4 == 3 ? 12.0f : 0.0f);
            t.Bass(at + i * b / 2, note, b * 0.45, i % 2 == 0 ? 0.5f : 0.38f);
        }
        for (int i = 0; i < 4; ++i) {
            t.Kick(at + i * b, 0.6f);
        }
        t.Kick(at + 2.5 * b, 0.35f);
        t.Snare(at + b, 0.35f);
        t.Snare(at + 3 * b, 0.35f);
        for (int i = 0; i < 16; ++i) {
            // The louder hat falls halfway between the beats, against the kick that lands on each
            // beat.
            t.Hat(at + i * b / 4, i % 4 == 2 ? 0.1f : 0.05f);
        }
        // Sixteenth-note arpeggio, only in the second half of each phrase to give it a lift.
        if (bar % 8 >= 4) {
            for (int i = 0; i < 16; ++i) {
                // Runs up the three pad notes and then the same three an octave higher. For the
                // pad 64, 67, 71 this gives 64, 67, 71, 76, 79, 83, then starts over; the pattern
                // also restarts with each bar.
                t.Pluck(at + i * b / 4, c.pad[size_t(i % 3)] + (i % 6 >= 3 ? 12 : 0), 0.09f);
            }
        }
        if (bar % 4 == 3) {
            for (int i = 0; i < 4; ++i) {
                t.Snare(at + 3 * b + i * b / 4, 0.12f + i * 0.05f);
            }
        }
    }
    return t.Finish();
}

} // namespace

// Only stores the functions; a worker calls them later. The keys must match the catalogue's sound
// paths or CheckTable ends the run, and since the path also seeds the stream, renaming a track
// changes its drum noise.
void AddMusic(MakerTable& t) {
    t.sounds["Sounds/Music/MusicMenu"] = MenuMusic;
    t.sounds["Sounds/Music/MusicMission"] = MissionMusic;
}

} // namespace s30::assetgen
