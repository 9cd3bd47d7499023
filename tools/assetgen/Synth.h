#pragma once
// Sound synthesis for the generator: a clip to mix voices into, filters, and the voices every
// effect and track is made of. A looping clip wraps what is written past its end back to its
// start, so tails and releases cross the loop point and the clip repeats without a seam.
#include "Noise.h"

#include <cstddef>
#include <vector>

namespace s30::assetgen {

constexpr float sampleRate = 44100.0f;

class Clip {
public:
    Clip(double seconds, bool loop);
    explicit Clip(size_t frames, bool loop);

    size_t Size() const { return data.size(); }
    bool Loops() const { return loop; }
    void Add(long index, float value);
    // Scales to the given peak (below full scale) and, unless looping, fades both ends so the clip
    // starts and stops at silence.
    std::vector<float> Finish(float peak = 0.84f);

private:
    std::vector<float> data;
    bool loop;
};

// RBJ biquad; coefficients fixed at construction.
class Biquad {
public:
    static Biquad LowPass(float hz, float q = 0.707f);
    static Biquad HighPass(float hz, float q = 0.707f);
    static Biquad BandPass(float hz, float q);
    float Process(float x);

private:
    // Coefficients are normalised by a0 so Process needs no division.
    Biquad(float b0, float b1, float b2, float a0, float a1, float a2);

    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

enum class Wave { Sine, Triangle, Saw, Square };

struct NoiseHit {
    double start = 0; // seconds
    double attack = 0.001;
    double decay = 0.1;     // time constant of the exponential decay
    float lowCutHz = 20;    // high-pass corner
    float cutFromHz = 8000; // low-pass corner at the start ...
    float cutToHz = 2000;   // ... gliding to this by the end
    float gain = 1;
    float resonance = 0.707f;
};

struct Tone {
    double start = 0;
    double attack = 0.005;
    double hold = 0; // seconds at full level before the decay
    double decay = 0.2;
    float fromHz = 440;
    float toHz = 440;
    double glide = 0.05; // seconds for the pitch glide
    Wave wave = Wave::Sine;
    float gain = 1;
    float cutHz = 0;       // low-pass corner, 0 for none
    float detuneCents = 0; // a second voice this far sharp, for width
};

class Synth {
public:
    static void Add(Clip& clip, Rng& rng, const NoiseHit& hit);
    static void Add(Clip& clip, const Tone& tone);
    // A struck piece of metal: inharmonic partials decaying at different rates.
    static void Ping(Clip& clip, double start, float hz, double decay, float gain);
    static float Oscillator(Wave wave, double phase); // phase in cycles
    static float MidiHz(float note);
};

} // namespace s30::assetgen
