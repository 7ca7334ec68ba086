#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"

namespace engine {

void AudioSource::Play()
{
    if (clip)
        PlayOneShot(*clip);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot)
{
    if (mute || !IsActiveAndEnabled())
        return;
    Audio::PlayOneShot(oneShot, volume);
}

} // namespace engine
