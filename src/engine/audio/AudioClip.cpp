#include "engine/audio/AudioClip.h"

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/core/Resources.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>

namespace engine {
namespace {

int BytesPerSample(Uint16 format)
{
    return SDL_AUDIO_BITSIZE(format) / 8;
}

// The length of a WAV file read without a device, or a negative value when it is not one.
float WavLength(const std::filesystem::path& file)
{
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &buffer, &bytes))
        return -1;
    SDL_FreeWAV(buffer);
    const int frameBytes = BytesPerSample(spec.format) * spec.channels;
    return frameBytes > 0 && spec.freq > 0 ? static_cast<float>(bytes) / static_cast<float>(frameBytes * spec.freq) : 0;
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file)
{
    const std::string name = file.stem().string();
    Audio::Open();
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0) {
        // No mixer: a silent clip, as long as the file is a sound.
        const float length = WavLength(file);
        if (length < 0) {
            Log::Error(fmt::format("The sound '{}' cannot be read: {}", file.string(), SDL_GetError()));
            return nullptr;
        }
        return std::shared_ptr<AudioClip>(new AudioClip(name, nullptr, length));
    }
    // The file is opened and closed here: SDL_mixer 2.6, asked to close it itself, leaks it when it holds
    // no sound.
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    Mix_Chunk* chunk = source ? Mix_LoadWAV_RW(source, 0) : nullptr;
    if (source)
        SDL_RWclose(source);
    if (!chunk) {
        Log::Error(fmt::format("The sound '{}' cannot be read: {}", file.string(), Mix_GetError()));
        return nullptr;
    }
    const int frameBytes = BytesPerSample(format) * channels;
    const float length = frameBytes > 0 && frequency > 0
        ? static_cast<float>(chunk->alen) / static_cast<float>(frameBytes * frequency)
        : 0;
    return std::shared_ptr<AudioClip>(new AudioClip(name, chunk, length));
}

void AudioClip::RegisterLoader()
{
    Resources::RegisterLoader<AudioClip>({".wav", ".ogg"}, [](const ResourceFile& file) { return Load(file.file); });
}

AudioClip::~AudioClip()
{
    if (!chunk)
        return;
    // The mixer reads the chunk from its own thread: stop every channel that plays it first.
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) != 0)
        for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
            if (Mix_GetChunk(channel) == chunk)
                Mix_HaltChannel(channel);
    Mix_FreeChunk(chunk);
}

} // namespace engine
