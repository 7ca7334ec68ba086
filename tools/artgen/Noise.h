#pragma once

#include <cmath>
#include <cstdint>

namespace artgen {

// A small seeded generator (SplitMix64), so every run draws the same pictures on every machine.
class Rng {
public:
    explicit Rng(uint64_t seed) : state(seed) {}

    uint64_t Next()
    {
        uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double Value() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    // Uniform in [min, max).
    double Range(double min, double max) { return min + (max - min) * Value(); }
    // Uniform integer in [min, max).
    int Range(int min, int max) { return min + static_cast<int>(Next() % static_cast<uint64_t>(max - min)); }

private:
    uint64_t state;
};

// Smooth value noise in [0, 1] on an integer lattice, hashed from the coordinates and a seed.
inline double LatticeValue(int x, int y, uint32_t seed)
{
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xffffff) / static_cast<double>(0xffffff);
}

inline double ValueNoise(double x, double y, uint32_t seed)
{
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0;
    const double fy = y - y0;
    const double sx = fx * fx * (3 - 2 * fx);
    const double sy = fy * fy * (3 - 2 * fy);
    const double top = LatticeValue(x0, y0, seed) + (LatticeValue(x0 + 1, y0, seed) - LatticeValue(x0, y0, seed)) * sx;
    const double bottom =
        LatticeValue(x0, y0 + 1, seed) + (LatticeValue(x0 + 1, y0 + 1, seed) - LatticeValue(x0, y0 + 1, seed)) * sx;
    return top + (bottom - top) * sy;
}

// Several octaves of value noise, normalised to [0, 1].
inline double FractalNoise(double x, double y, int octaves, uint32_t seed)
{
    double sum = 0;
    double weight = 1;
    double total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += weight * ValueNoise(x, y, seed + static_cast<uint32_t>(i) * 101u);
        total += weight;
        weight *= 0.5;
        x *= 2;
        y *= 2;
    }
    return sum / total;
}

} // namespace artgen
