#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace testing_support {

// Writes a mono 16-bit PCM WAV file of a quiet 440 Hz tone.
inline void WriteToneWav(const std::filesystem::path& path, float seconds, int rate = 22050)
{
    const auto samples = static_cast<uint32_t>(seconds * static_cast<float>(rate));
    std::vector<int16_t> pcm(samples);
    for (uint32_t i = 0; i < samples; ++i)
        pcm[i] = static_cast<int16_t>(3000 * std::sin(2 * 3.14159265f * 440 * static_cast<float>(i) / static_cast<float>(rate)));
    const uint32_t dataBytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    out.write(reinterpret_cast<const char*>(pcm.data()), static_cast<std::streamsize>(dataBytes));
}

} // namespace testing_support
