// The two sounds, synthesised: a soft button click and the snap of a card laid on the table. Both fade
// in and out over a few milliseconds, so neither starts or stops with a click of its own.
#include "Catalogue.h"
#include "Noise.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace artgen {
namespace {

constexpr double TwoPi = 2 * std::numbers::pi;

// Raised-cosine ramps over the first `in` and the last `out` seconds.
void FadeEnds(std::vector<float>& samples, double in, double out)
{
    const size_t inCount = static_cast<size_t>(in * SampleRate);
    const size_t outCount = static_cast<size_t>(out * SampleRate);
    for (size_t i = 0; i < samples.size(); ++i) {
        double gain = 1;
        if (i < inCount)
            gain *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(inCount));
        const size_t fromEnd = samples.size() - 1 - i;
        if (fromEnd < outCount)
            gain *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(fromEnd) / static_cast<double>(outCount));
        samples[i] = static_cast<float>(samples[i] * gain);
    }
}

void Normalise(std::vector<float>& samples, double peak)
{
    float largest = 0;
    for (float s : samples)
        largest = std::max(largest, std::abs(s));
    if (largest > 0)
        for (float& s : samples)
            s = static_cast<float>(s * peak / largest);
}

// A short, soft tick: two damped partials and a breath of filtered noise at the onset.
std::vector<float> Click()
{
    const size_t count = static_cast<size_t>(0.05 * SampleRate);
    std::vector<float> samples(count);
    Rng rng(0xc11c);
    double lowPass = 0;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double body = std::exp(-t / 0.008) * (0.7 * std::sin(TwoPi * 1250 * t) + 0.3 * std::sin(TwoPi * 2630 * t));
        lowPass += 0.35 * ((rng.Value() * 2 - 1) - lowPass);
        const double transient = std::exp(-t / 0.0025) * lowPass;
        samples[i] = static_cast<float>(body + 0.5 * transient);
    }
    FadeEnds(samples, 0.002, 0.012);
    Normalise(samples, 0.5);
    return samples;
}

// A card laid down: a papery swish (band-limited noise) that ends in a soft snap and a low thud.
std::vector<float> Card()
{
    const size_t count = static_cast<size_t>(0.16 * SampleRate);
    std::vector<float> samples(count);
    Rng rng(0xca7d);
    double low = 0;
    double lower = 0;
    constexpr double snapAt = 0.045;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double noise = rng.Value() * 2 - 1;
        // Band-pass: a low-pass of the noise minus a slower low-pass of it.
        low += 0.45 * (noise - low);
        lower += 0.06 * (noise - lower);
        const double band = low - lower;
        const double swish = (t < snapAt ? std::pow(t / snapAt, 1.5) * 0.35 : 0.35 * std::exp(-(t - snapAt) / 0.03));
        const double snapT = t - snapAt;
        const double snap = snapT >= 0 ? std::exp(-snapT / 0.006) : 0.0;
        const double thud = snapT >= 0 ? std::exp(-snapT / 0.02) * std::sin(TwoPi * 170 * snapT) : 0.0;
        samples[i] = static_cast<float>(band * (swish + 1.1 * snap) + 0.45 * thud);
    }
    FadeEnds(samples, 0.003, 0.03);
    Normalise(samples, 0.55);
    return samples;
}

} // namespace

void AddSounds(Catalogue& catalogue)
{
    catalogue.sounds.push_back({"Sounds/Click", "button click (every button with a button sound)", Click});
    catalogue.sounds.push_back({"Sounds/Card", "card sound, played each time the cards move to their places", Card});
}

} // namespace artgen
