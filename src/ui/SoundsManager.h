#pragma once

#include "data/ComponentSingleton.h"

#include "engine/core/Object.h"

#include <memory>
#include <string_view>

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

namespace klondike {

// Plays the game's two sounds, the button click and the card sound, each once and on top of what already
// plays, while the player's sound switch (GameData::IsSounds) is on; the switch is read at every sound.
//
// The scene may set the clips and the source. A clip it leaves unset is loaded from its default path in
// the resources, and without a source the manager uses an AudioSource on its own object (added if
// missing). One manager serves the whole app run: the first one created keeps itself across scene loads
// (put it on a root object), and a later one destroys its own object at once.
//
//     if (SoundsManager* sounds = SoundsManager::Instance())
//         sounds->Play(sounds->MoveCard);
class SoundsManager : public ComponentSingleton<SoundsManager> {
public:
    static constexpr std::string_view ButtonClickPath = "Sounds/Click";
    static constexpr std::string_view MoveCardPath = "Sounds/Card";

    std::shared_ptr<engine::AudioClip> ButtonClick;
    std::shared_ptr<engine::AudioClip> MoveCard;
    engine::Ref<engine::AudioSource> Source;

    void PlayButtonClick() { Play(ButtonClick); }
    void PlayMoveCard() { Play(MoveCard); }
    // Plays the clip once when sounds are on; nothing for a clip that is not there.
    void Play(const std::shared_ptr<engine::AudioClip>& clip);

protected:
    void OnInitSingleton() override;
};

} // namespace klondike
