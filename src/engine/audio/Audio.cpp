#include "engine/audio/Audio.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace engine {
namespace {

constexpr int Frequency = 44100;
constexpr int FirstChannels = 16;
constexpr int MaxChannels = 128;

struct State {
    bool tried = false;
    bool open = false;     // the mixer is open (also on the dummy driver)
    bool audible = false;  // and a real device plays it
    int channels = 0;
    int plays = 0;
};

State& TheState()
{
    static State state;
    return state;
}

} // namespace

bool Audio::Open()
{
    State& s = TheState();
    if (s.open && !SDL_WasInit(SDL_INIT_AUDIO)) {
        // SDL was shut down and started again (a new application in the same process): start over.
        Mix_CloseAudio();
        s = State{};
    }
    if (s.tried)
        return s.open;
    s.tried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(fmt::format("Audio: no sound device ({}); sounds are silent", SDL_GetError()));
        return false;
    }
    if (Mix_OpenAudio(Frequency, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Info(fmt::format("Audio: no sound device ({}); sounds are silent", Mix_GetError()));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    s.open = true;
    s.channels = Mix_AllocateChannels(FirstChannels);
    const char* driver = SDL_GetCurrentAudioDriver();
    s.audible = driver && std::string_view(driver) != "dummy" && std::string_view(driver) != "disk";
    if (!s.audible)
        Log::Info(fmt::format("Audio: the '{}' driver has no sound device; sounds are silent", driver ? driver : "none"));
    return true;
}

void Audio::Close()
{
    State& s = TheState();
    if (s.open) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    s = State{};
}

bool Audio::IsSilent()
{
    Open();
    return !TheState().audible;
}

bool Audio::PlayOneShot(const AudioClip& clip, float volume)
{
    Open();
    State& s = TheState();
    ++s.plays;
    if (!s.open || !clip.Chunk())
        return false;
    int channel = Mix_PlayChannel(-1, clip.Chunk(), 0);
    if (channel < 0 && s.channels < MaxChannels) {
        // Every channel is busy: more sounds overlap than ever before; make room rather than drop this one.
        s.channels = Mix_AllocateChannels(std::min(s.channels * 2, MaxChannels));
        channel = Mix_PlayChannel(-1, clip.Chunk(), 0);
    }
    if (channel < 0)
        return false;
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    return true;
}

int Audio::PlayingCount()
{
    return TheState().open ? Mix_Playing(-1) : 0;
}

int Audio::PlaysRequested()
{
    return TheState().plays;
}

} // namespace engine
