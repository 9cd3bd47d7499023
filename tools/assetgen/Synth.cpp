/*
 * Renders voices sample by sample into a Clip's buffer and turns that buffer into a finished
 * sound. Each Synth::Add works out its own start and length in samples, shapes noise or an
 * oscillator with an envelope and filters, and sums the result through Clip::Add, which alone
 * deals with samples outside the buffer. Finish comes last, since it scales a copy of the mix.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace s30::assetgen {

Clip::Clip(double seconds, bool loops) : data(size_t(std::lround(seconds * sampleRate)), 0.0f), loop(loops) {}

Clip::Clip(size_t frames, bool loops) : data(frames, 0.0f), loop(loops) {}

void Clip::Add(long index, float value) {
    long n = long(data.size());
    if (loop) {
        // C++ % keeps the sign of its left side, hence the second step: with n = 10, index -3
        // gives -3, then 7. A looping clip needs at least one frame.
        index = ((index % n) + n) % n;
    } else if (index < 0 || index >= n) {
        return;
    }
    data[size_t(index)] += value;
}

std::vector<float> Clip::Finish(float peak) {
    std::vector<float> out = data;
    // Remove any offset first so the peak measures the signal, not a DC shift.
    double mean = 0;
    for (float v : out) {
        mean += v;
    }
    mean /= std::max<size_t>(1, out.size());
    // The tiny floor keeps a silent clip from dividing by zero; it stays all zeros.
    float maxAbs = 1e-9f;
    for (float& v : out) {
        v -= float(mean);
        maxAbs = std::max(maxAbs, std::abs(v));
    }
    float k = peak / maxAbs;
    for (float& v : out) {
        v *= k;
    }
    if (!loop) {
        // The fades are 88 and about 1323 samples, but at most a quarter of the clip each, so they
        // cannot overlap: a 0.07 s clip of 3087 samples fades out over 771.
        size_t in = std::min<size_t>(out.size() / 4, size_t(0.002 * sampleRate));
        size_t fade = std::min<size_t>(out.size() / 4, size_t(0.03 * sampleRate));
        for (size_t i = 0; i < in; ++i) {
            out[i] *= float(i) / in;
        }
        for (size_t i = 0; i < fade; ++i) {
            out[out.size() - 1 - i] *= float(i) / fade;
        }
    }
    return out;
}

Biquad Biquad::LowPass(float hz, float q) {
    // Capping at 0.45 of the sample rate, 19845 Hz, keeps the corner below half the rate, where
    // the formula breaks down.
    float w = 2 * 3.14159265f * std::min(hz, sampleRate * 0.45f) / sampleRate;
    float alpha = std::sin(w) / (2 * q), c = std::cos(w);
    return Biquad((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::HighPass(float hz, float q) {
    float w = 2 * 3.14159265f * std::min(hz, sampleRate * 0.45f) / sampleRate;
    float alpha = std::sin(w) / (2 * q), c = std::cos(w);
    return Biquad((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::BandPass(float hz, float q) {
    float w = 2 * 3.14159265f * std::min(hz, sampleRate * 0.45f) / sampleRate;
    float alpha = std::sin(w) / (2 * q), c = std::cos(w);
    return Biquad(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad::Biquad(float nb0, float nb1, float nb2, float a0, float na1, float na2)
    : b0(nb0 / a0), b1(nb1 / a0), b2(nb2 / a0), a1(na1 / a0), a2(na2 / a0) {}

// Keeps the last two inputs and outputs, so each voice needs its own filter and must feed it
// samples in order.
float Biquad::Process(float x) {
    float y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
}

float Synth::Oscillator(Wave wave, double phase) {
    double f = phase - std::floor(phase);
    switch (wave) {
    case Wave::Sine:
        return float(std::sin(2 * 3.14159265358979 * f));
    case Wave::Triangle:
        return float(f < 0.5 ? 4 * f - 1 : 3 - 4 * f);
    case Wave::Saw:
        return float(2 * f - 1);
    case Wave::Square:
        return f < 0.5 ? 0.8f : -0.8f;
    }
    return 0;
}

float Synth::MidiHz(float note) {
    return 440.0f * std::pow(2.0f, (note - 69) / 12);
}

void Synth::Add(Clip& clip, Rng& rng, const NoiseHit& h) {
    long start = std::lround(h.start * sampleRate);
    // Seven time constants take the decay to about 0.1%. One random value is drawn per sample,
    // even for those the clip drops, so a longer hit changes the noise of every later one sharing
    // the Rng.
    long length = std::lround((h.attack + h.decay * 7) * sampleRate);
    Biquad hp = Biquad::HighPass(h.lowCutHz);
    float lp1 = 0, lp2 = 0;
    for (long i = 0; i < length; ++i) {
        double t = i / double(sampleRate);
        float env = t < h.attack ? float(t / h.attack) : float(std::exp(-(t - h.attack) / h.decay));
        float progress = float(i) / length;
        // Glides by equal ratios: 8000 to 2000 Hz passes 4000 halfway. Both corners must be above
        // zero.
        float cut = h.cutFromHz * std::pow(h.cutToHz / h.cutFromHz, progress);
        float a = 1 - std::exp(-2 * 3.14159265f * cut / sampleRate);
        float x = rng.Bipolar();
        lp1 += a * (x - lp1);
        lp2 += a * (lp1 - lp2);
        // The last 256 samples ramp down to remove the step left by the cut-off decay.
        float tail = i > length - 256 ? float(length - i) / 256 : 1;
        clip.Add(start + i, hp.Process(lp2) * env * h.gain * tail);
    }
}

void Synth::Add(Clip& clip, const Tone& t) {
    long start = std::lround(t.start * sampleRate);
    long length = std::lround((t.attack + t.hold + t.decay * 6) * sampleRate);
    double phase = 0, phase2 = 0;
    Biquad lp = Biquad::LowPass(t.cutHz > 0 ? t.cutHz : 20000);
    double ratio = std::pow(2.0, t.detuneCents / 1200.0);
    for (long i = 0; i < length; ++i) {
        double s = i / double(sampleRate);
        float env;
        if (s < t.attack) {
            env = float(s / t.attack);
        } else if (s < t.attack + t.hold) {
            env = 1;
        } else {
            env = float(std::exp(-(s - t.attack - t.hold) / t.decay));
        }
        // Stays at 1 once the glide is over, so the tone holds toHz; the floor allows a glide of
        // zero.
        double k = std::min(1.0, s / std::max(t.glide, 1e-6));
        double hz = t.fromHz * std::pow(double(t.toHz) / t.fromHz, k);
        phase += hz / sampleRate;
        float v = Oscillator(t.wave, phase);
        if (t.detuneCents != 0) {
            phase2 += hz * ratio / sampleRate;
            v = 0.5f * (v + Oscillator(t.wave, phase2));
        }
        if (t.cutHz > 0) {
            v = lp.Process(v);
        }
        float tail = i > length - 256 ? float(length - i) / 256 : 1;
        clip.Add(start + i, v * env * t.gain * tail);
    }
}

void Synth::Ping(Clip& clip, double start, float hz, double decay, float gain) {
    static constexpr float ratios[] = {1.0f, 2.76f, 5.40f, 8.93f};
    static constexpr float levels[] = {1.0f, 0.6f, 0.35f, 0.2f};
    for (int i = 0; i < 4; ++i) {
        Tone t;
        t.start = start;
        t.attack = 0.0008;
        // Higher partials die sooner: a decay of 0.18 gives 0.18, 0.1, 0.069 and 0.053 s. Above
        // about 2469 Hz, the top partial would pass half the sample rate and fold back.
        t.decay = decay / (1 + i * 0.8);
        t.fromHz = t.toHz = hz * ratios[i];
        t.gain = gain * levels[i];
        Add(clip, t);
    }
}

} // namespace s30::assetgen
