#pragma once

#include "support/DataSandbox.h"
#include "support/FixedFrames.h"

#include "engine/audio/Audio.h"
#include "engine/core/Resources.h"

#include <filesystem>
#include <string>

namespace testing_support {

// Player data and resources of a fresh process (DataSandbox) whose resources hold the game's generated
// sounds, over the engine's frames and a freshly opened (silent) audio output. Sounds are observed by
// engine::Audio::PlaysRequested, which counts every play asked of the output, heard or not.
class SoundsSandbox {
public:
    SoundsSandbox()
    {
        engine::Audio::Close();
        const std::filesystem::path generated = std::filesystem::path(KLONDIKE_BINARY_DIR) / "resources/Sounds";
        std::filesystem::create_directories(data.ResourcesFolder() / "Sounds");
        for (const char* name : {"Click.wav", "Card.wav"})
            std::filesystem::copy_file(generated / name, data.ResourcesFolder() / "Sounds" / name);
    }
    ~SoundsSandbox()
    {
        engine::SceneManager::Shutdown();
        engine::Resources::Reset();
        engine::Audio::Close();
    }
    SoundsSandbox(const SoundsSandbox&) = delete;
    SoundsSandbox& operator=(const SoundsSandbox&) = delete;

    static int Plays() { return engine::Audio::PlaysRequested(); }

    DataSandbox data;
    FixedFrames frames;
};

} // namespace testing_support
