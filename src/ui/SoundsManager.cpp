#include "ui/SoundsManager.h"

#include "data/GameData.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

namespace klondike {
namespace {

void LoadIfUnset(std::shared_ptr<engine::AudioClip>& clip, std::string_view path)
{
    if (clip)
        return;
    if (!engine::Resources::HasLoader<engine::AudioClip>())
        engine::AudioClip::RegisterLoader();
    clip = engine::Resources::Load<engine::AudioClip>(path);
}

} // namespace

void SoundsManager::OnInitSingleton()
{
    engine::GameObject::DontDestroyOnLoad(&Owner());
    LoadIfUnset(ButtonClick, ButtonClickPath);
    LoadIfUnset(MoveCard, MoveCardPath);
    if (!Source) {
        engine::AudioSource* own = Owner().GetComponent<engine::AudioSource>();
        Source = own ? own : Owner().AddComponent<engine::AudioSource>();
    }
}

void SoundsManager::Play(const std::shared_ptr<engine::AudioClip>& clip)
{
    if (!clip || !GameData::IsSounds())
        return;
    if (engine::AudioSource* source = Source.Get())
        source->PlayOneShot(*clip);
}

} // namespace klondike
