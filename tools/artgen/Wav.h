#pragma once

#include <filesystem>
#include <vector>

namespace artgen {

// Writes samples (from -1 to 1, clipped) as a 16-bit mono PCM WAV file; throws when it cannot.
void WriteWav(const std::filesystem::path& file, const std::vector<float>& samples, int sampleRate);

} // namespace artgen
