#include "ArtFiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <vector>

using namespace art_testing;
namespace fs = std::filesystem;

namespace {

uint32_t Le32(const std::string& bytes, size_t at)
{
    return static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8 |
           static_cast<uint8_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 3])) << 24;
}

uint16_t Le16(const std::string& bytes, size_t at)
{
    return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
}

struct Wav {
    uint16_t format = 0;
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint16_t bits = 0;
    std::vector<int16_t> samples;
};

// Reads a RIFF WAVE file chunk by chunk; fails the test on a malformed file.
Wav ReadWav(const fs::path& file)
{
    const std::string bytes = ReadBytes(file);
    Wav wav;
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        ADD_FAILURE() << "not a RIFF WAVE file";
        return wav;
    }
    EXPECT_EQ(Le32(bytes, 4), bytes.size() - 8) << "RIFF size";
    size_t at = 12;
    bool haveFormat = false;
    bool haveData = false;
    while (at + 8 <= bytes.size()) {
        const std::string id = bytes.substr(at, 4);
        const uint32_t size = Le32(bytes, at + 4);
        if (at + 8 + size > bytes.size()) {
            ADD_FAILURE() << "chunk " << id << " runs past the end of the file";
            return wav;
        }
        if (id == "fmt ") {
            wav.format = Le16(bytes, at + 8);
            wav.channels = Le16(bytes, at + 10);
            wav.sampleRate = Le32(bytes, at + 12);
            EXPECT_EQ(Le32(bytes, at + 16), wav.sampleRate * Le16(bytes, at + 20)) << "byte rate";
            wav.bits = Le16(bytes, at + 22);
            haveFormat = true;
        } else if (id == "data") {
            wav.samples.resize(size / 2);
            std::memcpy(wav.samples.data(), bytes.data() + at + 8, wav.samples.size() * 2);
            haveData = true;
        }
        at += 8 + size + (size % 2);
    }
    EXPECT_TRUE(haveFormat && haveData) << "missing fmt or data chunk";
    return wav;
}

} // namespace

TEST(SoundsTest, ClipsArePlainPcmThatStartAndEndInSilence)
{
    for (const char* name : {"Sounds/Click.wav", "Sounds/Card.wav"}) {
        SCOPED_TRACE(name);
        const Wav wav = ReadWav(ResourcesFolder() / name);
        EXPECT_EQ(wav.format, 1) << "PCM";
        EXPECT_EQ(wav.channels, 1);
        EXPECT_EQ(wav.bits, 16);
        EXPECT_EQ(wav.sampleRate, 44100u);
        ASSERT_GT(wav.samples.size(), 441u) << "at least 10 ms";
        EXPECT_LT(wav.samples.size(), 44100u) << "a short clip";
        // No click at either end: the sound rises from silence and dies away into it (below 1% of full
        // scale over the first 0.2 ms and the last 2 ms).
        for (size_t i = 0; i < 8; ++i)
            EXPECT_LT(std::abs(wav.samples[i]), 330) << "sample " << i;
        for (size_t i = 0; i < wav.sampleRate / 500; ++i)
            EXPECT_LT(std::abs(wav.samples[wav.samples.size() - 1 - i]), 330) << "sample -" << i;
        EXPECT_EQ(wav.samples.front(), 0);
        EXPECT_EQ(wav.samples.back(), 0);
        // Audible at normal volume, yet with headroom.
        int peak = 0;
        for (int16_t s : wav.samples)
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 32767 / 5);
        EXPECT_LT(peak, 32767 * 9 / 10);
    }
}
