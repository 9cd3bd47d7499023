// Sound effects: gunshots, weapon handling, world impacts, the player's body, interface sounds
// and jingles. Every effect has a short attack, a body and a decaying tail.
#include "ArtKit.h"
#include "Synth.h"

#include <map>
#include <string_view>

#include "platform/fps/WeaponDefinitions.h"

namespace s30::assetgen {

namespace {

// Rows are filled in by position, so the order of these fields must match every row below. The
// gains matter only against each other, because Finish scales the whole mix to one peak.
struct Gunshot {
    double length;
    float crack; // gain of the sharp transient
    double crackDecay;
    float body; // gain of the filtered blast
    double bodyDecay;
    float bodyCut; // low-pass corner of the blast at its start
    float thumpHz; // the low punch
    float thump;
    double thumpDecay;
    float tail; // the room's answer
    double tailDecay;
    float tailCut;
};

// Layers five voices from one row: crack, blast, thump, room tail and a single echo. The blast's
// corner falls to 15% of bodyCut as it dies, and the thump drops from 2.5 times thumpHz, so a 90
// Hz row starts at 225 Hz. It does not read g.length; whoever makes the clip decides where the
// tail is cut.
void Shot(Clip& c, Rng& rng, const Gunshot& g, double at = 0) {
    Synth::Add(c, rng, NoiseHit{at, 0.0005, g.crackDecay, 1500, 12000, 4000, g.crack});
    Synth::Add(c, rng, NoiseHit{at, 0.001, g.bodyDecay, 80, g.bodyCut, g.bodyCut * 0.15f, g.body});
    Tone thump;
    thump.start = at;
    thump.attack = 0.001;
    thump.decay = g.thumpDecay;
    thump.fromHz = g.thumpHz * 2.5f;
    thump.toHz = g.thumpHz;
    thump.glide = 0.05;
    thump.gain = g.thump;
    Synth::Add(c, thump);
    Synth::Add(c, rng, NoiseHit{at + 0.01, 0.02, g.tailDecay, 60, g.tailCut, g.tailCut * 0.3f, g.tail});
    // One slap back off a far wall.
    Synth::Add(
        c, rng,
        NoiseHit{at + 0.11, 0.01, g.tailDecay * 0.6, 150, g.tailCut * 0.7f, g.tailCut * 0.2f, g.tail * 0.5f});
}

// A mechanical click: a short bright noise tick and a small metal ring.
void Click(Clip& c, Rng& rng, double at, float hz, float gain) {
    Synth::Add(c, rng, NoiseHit{at, 0.0003, 0.004, 2000, 12000, 6000, gain});
    Synth::Ping(c, at, hz, 0.03, gain * 0.35f);
}

// The noise peaks at 40% of dur and then decays with a time constant of a quarter of dur, so at
// the end of dur it is down to about exp(-2.4), or 9%. A quiet remainder runs on past dur.
void Slide(Clip& c, Rng& rng, double at, double dur, float gain) {
    Synth::Add(c, rng, NoiseHit{at, dur * 0.4, dur * 0.25, 1200, 5000, 3000, gain});
}

std::vector<float> ShotClip(Rng& rng, const Gunshot& g) {
    Clip c(g.length, false);
    Shot(c, rng, g);
    return c.Finish();
}

// Weight sets both the loudness and the length of the heel noise: 1.6 gives a 48 ms time constant
// where 1.0 gives 30 ms. Grit scales only the gravel grains.
void Footstep(Clip& c, Rng& rng, double at, float weight, float grit) {
    Synth::Add(c, rng, NoiseHit{at, 0.004, 0.03 * weight, 40, 500, 200, 0.9f * weight});
    Tone thud;
    thud.start = at;
    thud.decay = 0.035;
    thud.fromHz = 140;
    thud.toHz = 70;
    thud.gain = 0.5f * weight;
    Synth::Add(c, thud);
    // Gravel crunch: a few grains after the heel.
    for (int i = 0; i < 6; ++i) {
        // Values in braces are evaluated left to right, so the grain's time is drawn before its
        // gain. Swapping the draws would change the sound made from the same seed.
        Synth::Add(c, rng,
                   NoiseHit{at + 0.01 + rng.Range(0, 0.07f), 0.001, 0.008, 1800, 7000, 4000,
                            grit * rng.Range(0.2f, 0.5f)});
    }
}

// Spaces the steps evenly over the period: two steps in 0.64 s land at 0 and 0.32 s. The clip
// loops, so the last step's tail wraps round under the first. Every second step is 8% lighter,
// which keeps the two feet from sounding identical.
std::vector<float> StepLoop(Rng& rng, double period, int steps, float weight, float grit, bool cloth) {
    Clip c(period, true);
    for (int i = 0; i < steps; ++i) {
        Footstep(c, rng, period * i / steps, weight * (i % 2 == 0 ? 1.0f : 0.92f), grit);
        if (cloth) {
            Synth::Add(c, rng, NoiseHit{period * i / steps + 0.05, 0.06, 0.06, 900, 3000, 1500, 0.12f});
        }
    }
    return c.Finish(0.7f);
}

// Four contacts, 0.3 s apart, alternate between two ring pitches. The last ring outlasts the
// period and wraps into the start, so the count and the period must keep the gaps equal across the
// loop point.
std::vector<float> ClimbLoop(Rng& rng) {
    const double period = 1.2;
    Clip c(period, true);
    for (int i = 0; i < 4; ++i) {
        double at = period * i / 4;
        // Hand or boot on a steel rung: a dull knock and a ring.
        Synth::Add(c, rng, NoiseHit{at, 0.002, 0.02, 100, 2500, 800, 0.6f});
        Synth::Ping(c, at, i % 2 == 0 ? 620.0f : 540.0f, 0.12, 0.25f);
        Synth::Add(c, rng, NoiseHit{at + 0.05, 0.05, 0.05, 800, 3000, 1500, 0.1f});
    }
    return c.Finish(0.7f);
}

// Formant scales all three resonances together, as a larger or smaller throat would: 0.88 moves
// them to 616, 1012 and 2288 Hz. Pitch is set separately and falls from 1.15 to 0.8 times its
// value over the clip.
std::vector<float> Grunt(Rng& rng, float pitch, float formant, double length) {
    Clip c(length, false);
    // A pulse source through vowel formants, falling in pitch as the breath runs out.
    Biquad f1 = Biquad::BandPass(700 * formant, 5), f2 = Biquad::BandPass(1150 * formant, 7),
           f3 = Biquad::BandPass(2600 * formant, 9);
    // Phase is summed from sample to sample because the pitch keeps changing; working it out as
    // frequency times time would bend the pitch wrongly.
    double phase = 0;
    long n = long(c.Size());
    for (long i = 0; i < n; ++i) {
        double t = i / double(sampleRate);
        // Rises over 30 ms, holds until 120 ms, then decays with a 70 ms time constant. In the
        // 0.45 s grunt this leaves under 1% at the end, so the cut is not heard.
        double env = t < 0.03 ? t / 0.03 : (t < 0.12 ? 1 : std::exp(-(t - 0.12) / 0.07));
        double hz = pitch * (1.15 - 0.35 * t / length) * (1 + 0.02 * std::sin(t * 37));
        phase += hz / sampleRate;
        float source = Synth::Oscillator(Wave::Saw, phase) * 0.8f + rng.Bipolar() * 0.25f;
        float v = f1.Process(source) * 1.0f + f2.Process(source) * 0.6f + f3.Process(source) * 0.25f;
        c.Add(i, v * float(env));
    }
    Synth::Add(c, rng, NoiseHit{0, 0.002, 0.03, 40, 600, 200, 0.6f}); // the blow itself
    return c.Finish(0.8f);
}

// A brass-like note: a detuned saw pair through a low-pass, swelling in.
void Brass(Clip& c, double at, float note, double hold, float gain) {
    Tone t;
    t.start = at;
    t.attack = 0.03;
    t.hold = hold;
    t.decay = 0.18;
    t.fromHz = t.toHz = Synth::MidiHz(note);
    t.wave = Wave::Saw;
    t.cutHz = 2400;
    t.detuneCents = 8;
    t.gain = gain;
    Synth::Add(c, t);
}

void SnareHit(Clip& c, Rng& rng, double at, float gain) {
    Synth::Add(c, rng, NoiseHit{at, 0.001, 0.06, 400, 9000, 3000, gain});
    Tone body;
    body.start = at;
    body.decay = 0.04;
    body.fromHz = 240;
    body.toHz = 180;
    body.gain = gain * 0.5f;
    Synth::Add(c, body);
}

// The eight-hit roll grows from 0.25 to 0.53 and ends at 0.42 s, just ahead of the first note at
// 0.5 s. Each note is doubled an octave below, and the closing snare shares its 1.3 s start with
// the last, held note.
std::vector<float> MissionStart(Rng& rng) {
    Clip c(2.6, false);
    for (int i = 0; i < 8; ++i) {
        SnareHit(c, rng, i * 0.06, 0.25f + i * 0.04f);
    }
    const float notes[] = {62, 62, 69, 74};
    const double at[] = {0.5, 0.72, 0.95, 1.3};
    for (int i = 0; i < 4; ++i) {
        double hold = i == 3 ? 0.7 : 0.12;
        Brass(c, at[i], notes[i], hold, 0.5f);
        Brass(c, at[i], notes[i] - 12, hold, 0.3f);
    }
    SnareHit(c, rng, 1.3, 0.7f);
    return c.Finish();
}

// A rising major arpeggio, each note doubled a fourth below (+7 - 12 is five semitones down). The
// chord and the ping start at 1.1 s with the last note, and the snare roll runs from 0.9 to 1.08 s
// to lead into it; move these times together.
std::vector<float> Success(Rng& rng) {
    Clip c(3.4, false);
    const float notes[] = {60, 64, 67, 72, 67, 72};
    const double at[] = {0, 0.18, 0.36, 0.54, 0.9, 1.1};
    for (int i = 0; i < 6; ++i) {
        double hold = i == 5 ? 1.1 : 0.1;
        Brass(c, at[i], notes[i], hold, 0.45f);
        Brass(c, at[i], notes[i] + 7 - 12, hold, 0.25f);
    }
    for (float n : {48.0f, 55.0f, 64.0f}) {
        Brass(c, 1.1, n, 1.1, 0.25f);
    }
    for (int i = 0; i < 10; ++i) {
        SnareHit(c, rng, 0.9 + i * 0.02, 0.15f);
    }
    Synth::Ping(c, 1.1, Synth::MidiHz(96), 0.8, 0.15f);
    return c.Finish();
}

// Four notes step down by semitones, 0.38 s apart. The last falls at 3 * 0.38 = 1.14 s, which is
// the start written out for the low tone and the drum, so a new spacing means changing those too.
std::vector<float> Fail(Rng& rng) {
    Clip c(2.8, false);
    const float notes[] = {67, 66, 65, 64};
    for (int i = 0; i < 4; ++i) {
        Brass(c, i * 0.38, notes[i], i == 3 ? 0.9 : 0.25, 0.45f);
        Brass(c, i * 0.38, notes[i] - 5, i == 3 ? 0.9 : 0.25, 0.25f);
    }
    Tone low;
    low.start = 1.14;
    low.attack = 0.02;
    low.hold = 0.8;
    low.decay = 0.3;
    low.fromHz = low.toHz = Synth::MidiHz(40);
    low.wave = Wave::Triangle;
    low.gain = 0.5f;
    Synth::Add(c, low);
    Synth::Add(c, rng, NoiseHit{1.14, 0.002, 0.3, 30, 300, 100, 0.5f}); // a muffled drum
    return c.Finish();
}

} // namespace

// Only stores makers under their resource paths; no sound is synthesised until a maker is called
// with its Rng. Each maker builds its own Clip and returns the finished samples, so the makers
// share no state here.
void AddSoundEffects(MakerTable& table) {
    auto& s = table.sounds;
    // Each weapon's shot, by its name in the weapon definitions, made at the path its row names; a
    // weapon without a shot here stops the generator.
    const std::map<std::string_view, SoundMaker> shots = {
        {"Pistol",
         [](Rng& r) {
             // Read against Gunshot: a 0.7 s clip, crack 0.8 dying in 6 ms, blast 0.9 in 30 ms
             // from a 6000 Hz corner, thump to 90 Hz, tail 0.25 in 120 ms from 2500 Hz.
             return ShotClip(r, {0.7, 0.8, 0.006, 0.9, 0.03, 6000, 90, 0.6f, 0.06, 0.25f, 0.12, 2500});
         }},
        {"SCRifle",
         [](Rng& r) {
             return ShotClip(r, {0.9, 1.0, 0.007, 1.0, 0.05, 5000, 70, 0.9f, 0.09, 0.35f, 0.18, 2200});
         }},
        {"AMRifle",
         [](Rng& r) {
             return ShotClip(r, {1.8, 1.0, 0.01, 1.2, 0.12, 3500, 45, 1.4f, 0.22, 0.55f, 0.38, 1400});
         }},
        {"CQ16",
         [](Rng& r) {
             return ShotClip(r, {0.8, 1.1, 0.006, 0.9, 0.04, 6500, 80, 0.7f, 0.07, 0.3f, 0.15, 2800});
         }},
        {"SMG",
         [](Rng& r) {
             return ShotClip(r, {0.45, 0.9, 0.004, 0.8, 0.022, 7000, 110, 0.4f, 0.04, 0.2f, 0.07, 3200});
         }},
        {"SMG3",
         [](Rng& r) {
             return ShotClip(r, {0.55, 0.9, 0.005, 0.9, 0.03, 5500, 95, 0.55f, 0.05, 0.25f, 0.09, 2600});
         }},
        {"Slugger",
         [](Rng& r) {
             // Built by hand rather than through ShotClip because the pump has to be mixed in
             // before Finish. The clip's own 1.4 s sets the duration here, and each slide is timed
             // to run into its click.
             Clip c(1.4, false);
             Shot(c, r, {1.4, 0.9, 0.008, 1.3, 0.09, 3800, 55, 1.2f, 0.16, 0.5f, 0.28, 1600});
             // Pump: back, then forward.
             Slide(c, r, 0.55, 0.08, 0.25f);
             Click(c, r, 0.62, 900, 0.45f);
             Slide(c, r, 0.72, 0.07, 0.25f);
             Click(c, r, 0.79, 1100, 0.55f);
             return c.Finish();
         }},
    };
    // Goes through the definitions, not the map, so a shot with no matching weapon is left out.
    // For a missing name, at() throws std::out_of_range, where operator[] could not be used on the
    // const map.
    for (const WeaponDefinition& weapon : kWeaponDefinitions) {
        s[weapon.spec.sound] = shots.at(weapon.name());
    }
    s["Sounds/Weapons/Reload"] = [](Rng& r) {
        Clip c(1.5, false);
        Click(c, r, 0.05, 800, 0.5f);  // release
        Slide(c, r, 0.08, 0.15, 0.3f); // magazine out
        // This slide's 0.12 s is up at 0.67 s, just before the click and the low thud at 0.68 s
        // that seat the magazine.
        Slide(c, r, 0.55, 0.12, 0.3f); // magazine in
        Click(c, r, 0.68, 700, 0.8f);
        Synth::Add(c, r, NoiseHit{0.68, 0.001, 0.03, 80, 1500, 400, 0.5f});
        Slide(c, r, 1.0, 0.1, 0.3f); // bolt back
        Click(c, r, 1.08, 1200, 0.6f);
        Click(c, r, 1.2, 950, 0.8f); // bolt home
        return c.Finish();
    };
    s["Sounds/Weapons/EmptyClick"] = [](Rng& r) {
        Clip c(0.18, false);
        // Starts 2 ms in, just after the fade-in that Finish applies, so the sharp edge of the
        // click keeps its full level.
        Click(c, r, 0.002, 1400, 0.8f);
        Click(c, r, 0.03, 1000, 0.3f);
        return c.Finish(0.6f);
    };
    s["Sounds/Weapons/GrenadeThrow"] = [](Rng& r) {
        Clip c(0.8, false);
        Synth::Ping(c, 0.01, 2400, 0.08, 0.4f); // the pin
        Click(c, r, 0.01, 1800, 0.3f);
        // Here the corner climbs from 800 towards 3000 Hz instead of falling, which gives the
        // swish its rise. The hit would last 0.85 s; what runs past the 0.8 s clip is dropped, at
        // about 1% of its level.
        Synth::Add(c, r, NoiseHit{0.2, 0.15, 0.1, 300, 800, 3000, 0.7f, 1.5f}); // the swing
        return c.Finish(0.7f);
    };
    s["Sounds/World/Explosion"] = [](Rng& r) {
        Clip c(2.8, false);
        Synth::Add(c, r, NoiseHit{0, 0.002, 0.02, 500, 12000, 5000, 0.8f});
        Synth::Add(c, r, NoiseHit{0, 0.005, 0.35, 20, 2500, 150, 1.6f});
        Tone boom;
        boom.attack = 0.004;
        boom.decay = 0.35;
        boom.fromHz = 90;
        boom.toHz = 28;
        boom.glide = 0.4;
        boom.gain = 1.4f;
        Synth::Add(c, boom);
        for (int i = 0; i < 40; ++i) {
            // Debris falling back.
            double at = 0.15 + r.Range(0, 1.6f);
            // Later debris is quieter: the factor runs from 1.65 at 0.15 s to 0.05 at 1.75 s.
            // Drawing times beyond 1.8 s would turn it negative.
            Synth::Add(c, r,
                       NoiseHit{at, 0.001, 0.01, 1000, 6000, 3000, r.Range(0.05f, 0.2f) * float(1.8 - at)});
        }
        return c.Finish();
    };
    s["Sounds/World/Impact1"] = [](Rng& r) {
        Clip c(0.35, false);
        Synth::Add(c, r, NoiseHit{0, 0.0005, 0.012, 600, 9000, 2500, 1.0f});
        for (int i = 0; i < 8; ++i) {
            Synth::Add(
                c, r,
                NoiseHit{0.02 + r.Range(0, 0.12f), 0.001, 0.006, 1500, 6000, 3000, r.Range(0.1f, 0.3f)});
        }
        return c.Finish(0.75f);
    };
    s["Sounds/World/Impact2"] = [](Rng& r) {
        Clip c(0.6, false);
        Synth::Add(c, r, NoiseHit{0, 0.0005, 0.008, 1000, 12000, 5000, 0.9f});
        Synth::Ping(c, 0, 1850, 0.18, 0.6f);
        Tone whine;
        whine.start = 0.01;
        whine.attack = 0.01;
        whine.decay = 0.08;
        whine.fromHz = 3400;
        whine.toHz = 1900;
        whine.glide = 0.25;
        whine.gain = 0.18f;
        Synth::Add(c, whine); // ricochet
        return c.Finish(0.75f);
    };
    s["Sounds/World/Impact3"] = [](Rng& r) {
        Clip c(0.35, false);
        Synth::Add(c, r, NoiseHit{0, 0.001, 0.04, 40, 1200, 300, 1.0f});
        Synth::Add(c, r, NoiseHit{0.01, 0.01, 0.04, 800, 3000, 1500, 0.25f});
        return c.Finish(0.75f);
    };
    // The arguments are period, steps, weight, grit and cloth, so the footfalls are 0.5 s apart
    // here, 0.32 s for the run and 0.75 s for the crouch.
    s["Sounds/Player/Walk"] = [](Rng& r) { return StepLoop(r, 1.0, 2, 1.0f, 0.5f, false); };
    s["Sounds/Player/Run"] = [](Rng& r) { return StepLoop(r, 0.64, 2, 1.3f, 0.7f, true); };
    s["Sounds/Player/Crouch"] = [](Rng& r) { return StepLoop(r, 1.5, 2, 0.6f, 0.3f, true); };
    s["Sounds/Player/Climb"] = ClimbLoop;
    s["Sounds/Player/Jump"] = [](Rng& r) {
        Clip c(0.4, false);
        Footstep(c, r, 0.005, 0.8f, 0.5f);
        Synth::Add(c, r, NoiseHit{0.03, 0.05, 0.06, 700, 2500, 1200, 0.3f}); // gear rustle
        return c.Finish(0.7f);
    };
    s["Sounds/Player/Land"] = [](Rng& r) {
        Clip c(0.55, false);
        // Two footfalls 42 ms apart read as both boots landing, the first the heavier.
        Footstep(c, r, 0.003, 1.6f, 0.8f);
        Footstep(c, r, 0.045, 1.1f, 0.5f);
        for (int i = 0; i < 5; ++i) {
            Click(c, r, 0.06 + i * 0.03, 900 + i * 130, 0.12f); // gear rattle
        }
        return c.Finish(0.8f);
    };
    s["Sounds/Player/Hurt1"] = [](Rng& r) { return Grunt(r, 135, 1.0f, 0.45); };
    s["Sounds/Player/Hurt2"] = [](Rng& r) { return Grunt(r, 105, 0.88f, 0.5); };
    s["Sounds/Player/Hurt3"] = [](Rng& r) { return Grunt(r, 165, 1.12f, 0.35); };
    s["Sounds/Enemy/EnemyShot"] = [](Rng& r) {
        // Farther away: less crack, darker body, more room.
        return ShotClip(r, {0.9, 0.25, 0.006, 0.8, 0.05, 2500, 70, 0.5f, 0.1, 0.5f, 0.22, 1500});
    };
    s["Sounds/UI/Beep"] = [](Rng&) {
        Clip c(0.14, false);
        Tone t;
        t.attack = 0.004;
        t.hold = 0.05;
        t.decay = 0.02;
        t.fromHz = t.toHz = 1320;
        // A square wave is rich in overtones, so the 4000 Hz low-pass takes off its harsh top.
        t.wave = Wave::Square;
        t.cutHz = 4000;
        t.gain = 0.6f;
        Synth::Add(c, t);
        return c.Finish(0.6f);
    };
    s["Sounds/UI/Typewriter"] = [](Rng& r) {
        Clip c(0.08, false);
        Synth::Add(c, r, NoiseHit{0, 0.0004, 0.004, 1500, 10000, 5000, 1.0f});
        Synth::Add(c, r, NoiseHit{0.006, 0.001, 0.01, 100, 1500, 600, 0.5f});
        return c.Finish(0.6f);
    };
    s["Sounds/UI/Click"] = [](Rng& r) {
        Clip c(0.07, false);
        Tone t;
        t.attack = 0.001;
        t.decay = 0.01;
        t.fromHz = 2200;
        t.toHz = 1400;
        t.glide = 0.01;
        t.gain = 0.7f;
        Synth::Add(c, t);
        Synth::Add(c, r, NoiseHit{0, 0.0005, 0.003, 2000, 9000, 5000, 0.3f});
        return c.Finish(0.55f);
    };
    s["Sounds/Jingles/MissionStart"] = MissionStart;
    s["Sounds/Jingles/Success"] = Success;
    s["Sounds/Jingles/Fail"] = Fail;
    s["Sounds/Jingles/Headshot"] = [](Rng& r) {
        Clip c(0.8, false);
        Synth::Add(c, r, NoiseHit{0, 0.001, 0.03, 60, 2500, 500, 0.8f});
        // The two pings are seven semitones apart, a perfect fifth, and the second starts while
        // the first still rings.
        Synth::Ping(c, 0.01, Synth::MidiHz(88), 0.3, 0.5f);
        Synth::Ping(c, 0.09, Synth::MidiHz(95), 0.35, 0.4f);
        return c.Finish(0.75f);
    };
}

} // namespace s30::assetgen
