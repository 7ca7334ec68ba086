#pragma once

#include "engine/core/Component.h"

#include <memory>

namespace engine {

class AudioClip;

// A scene object's voice: plays its clip, or any clip given, once and on top of the sounds it already
// plays, at its volume. Silent while muted or disabled.
class AudioSource : public Component {
public:
    const std::shared_ptr<AudioClip>& Clip() const { return clip; }
    void SetClip(std::shared_ptr<AudioClip> value) { clip = std::move(value); }
    float Volume() const { return volume; }
    void SetVolume(float value) { volume = value; }
    bool Mute() const { return mute; }
    void SetMute(bool value) { mute = value; }

    // Plays its own clip once.
    void Play();
    // Plays the clip once, overlapping what plays already.
    void PlayOneShot(const AudioClip& oneShot);

private:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    bool mute = false;
};

} // namespace engine
