#pragma once

#include <SDL2/SDL_mixer.h>

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// A sound loaded from a file (WAV; other formats SDL_mixer reads), ready to play through Audio. Owns its
// Mix_Chunk; shared by whoever plays it, never copied. When the audio is silent (no sound device) a clip
// still loads, knows its name and length, and plays as silence.
class AudioClip {
public:
    // nullptr (and an error line) when the file cannot be read as a sound.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file);
    // Lets Resources load clips by path: Resources::Load<AudioClip>("Sounds/Click") finds Click.wav or .ogg.
    static void RegisterLoader();
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // The file name without extension.
    const std::string& Name() const { return name; }
    // Seconds.
    float Length() const { return length; }
    // The mixer's chunk; nullptr while the audio is silent.
    Mix_Chunk* Chunk() const { return chunk; }

private:
    AudioClip(std::string clipName, Mix_Chunk* owned, float seconds) : name(std::move(clipName)), chunk(owned), length(seconds) {}

    std::string name;
    Mix_Chunk* chunk;
    float length;
};

} // namespace engine
