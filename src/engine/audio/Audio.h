#pragma once

namespace engine {

class AudioClip;

// The sound output. Opened on first use (or by Open): SDL_mixer on SDL's audio device. Where there is no
// sound device, or SDL_AUDIODRIVER names the dummy driver, one information line says so and every sound
// plays as silence; the game runs the same and nothing fails.
class Audio {
public:
    // Opens the output once; later calls give the first answer. False: silent.
    static bool Open();
    // Stops every sound and closes the device (the end of the process, tests).
    static void Close();
    // True when sounds are not heard (no device, or the dummy driver).
    static bool IsSilent();

    // Plays the clip once from its start, on top of whatever plays already. Volume 0 to 1. Returns whether
    // the clip was started (silent audio starts nothing but still counts the play).
    static bool PlayOneShot(const AudioClip& clip, float volume = 1);
    // Sounds playing now.
    static int PlayingCount();
    // Plays asked for since the output was opened, heard or not.
    static int PlaysRequested();
};

} // namespace engine
