#include "ui/SoundsManager.h"

#include "support/LogCapture.h"
#include "support/SoundsSandbox.h"
#include "support/TempFolder.h"
#include "support/WavFile.h"

#include "data/GameData.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using engine::GameObject;
using engine::Ref;
using klondike::GameData;
using klondike::SoundsManager;
using testing_support::SoundsSandbox;

namespace {

Ref<GameObject> SpawnSounds(const std::string& name, const std::function<void(SoundsManager&)>& setUp = {})
{
    Ref<GameObject> handle;
    GameObject::Instantiate([&](GameObject* parent) {
        GameObject* object = GameObject::Create(name, parent);
        auto* sounds = object->AddComponent<SoundsManager>();
        if (setUp)
            setUp(*sounds);
        handle = object;
        return object;
    });
    return handle;
}

class SoundsManagerTest : public ::testing::Test {
protected:
    SoundsSandbox sandbox;
};

} // namespace

TEST_F(SoundsManagerTest, LoadsTheGeneratedClipsAndAVoiceWhenTheSceneSetsNone)
{
    SpawnSounds("Sounds");
    SoundsManager* sounds = SoundsManager::Instance();
    ASSERT_NE(sounds, nullptr);
    ASSERT_TRUE(sounds->ButtonClick);
    ASSERT_TRUE(sounds->MoveCard);
    EXPECT_EQ(sounds->ButtonClick->Name(), "Click");
    EXPECT_EQ(sounds->MoveCard->Name(), "Card");
    EXPECT_GT(sounds->MoveCard->Length(), sounds->ButtonClick->Length());
    ASSERT_TRUE(sounds->Source);
    EXPECT_EQ(&sounds->Source->Owner(), &sounds->Owner());
}

TEST_F(SoundsManagerTest, KeepsWhatTheSceneSet)
{
    testing_support::TempFolder folder;
    testing_support::WriteToneWav(folder / "Chime.wav", 0.1f);
    const std::shared_ptr<engine::AudioClip> chime = engine::AudioClip::Load(folder / "Chime.wav");
    ASSERT_TRUE(chime);
    engine::AudioSource* voice = GameObject::Create("Voice")->AddComponent<engine::AudioSource>();
    SpawnSounds("Sounds", [&](SoundsManager& sounds) {
        sounds.ButtonClick = chime;
        sounds.Source = voice;
    });
    SoundsManager* sounds = SoundsManager::Instance();
    EXPECT_EQ(sounds->ButtonClick, chime);
    EXPECT_EQ(sounds->MoveCard->Name(), "Card");
    EXPECT_EQ(sounds->Source.Get(), voice);
    EXPECT_EQ(sounds->Owner().GetComponent<engine::AudioSource>(), nullptr);
}

TEST_F(SoundsManagerTest, EverySoundFollowsTheSwitchAsItIsAtThatMoment)
{
    SpawnSounds("Sounds");
    SoundsManager* sounds = SoundsManager::Instance();
    const std::vector<std::pair<const char*, std::function<void()>>> plays = {
        {"PlayButtonClick", [sounds] { sounds->PlayButtonClick(); }},
        {"PlayMoveCard", [sounds] { sounds->PlayMoveCard(); }},
        {"Play(MoveCard)", [sounds] { sounds->Play(sounds->MoveCard); }},
    };
    for (const auto& [name, play] : plays) {
        SCOPED_TRACE(name);
        GameData::SetIsSounds(true);
        int before = SoundsSandbox::Plays();
        play();
        EXPECT_EQ(SoundsSandbox::Plays(), before + 1);

        GameData::SetIsSounds(false);
        before = SoundsSandbox::Plays();
        play();
        play();
        EXPECT_EQ(SoundsSandbox::Plays(), before);

        GameData::SetIsSounds(true); // back on: the very next sound plays
        before = SoundsSandbox::Plays();
        play();
        EXPECT_EQ(SoundsSandbox::Plays(), before + 1);
    }
}

TEST_F(SoundsManagerTest, AClipThatIsNotThereIsSilence)
{
    std::filesystem::remove_all(sandbox.data.ResourcesFolder() / "Sounds");
    testing_support::LogCapture log;
    SpawnSounds("Sounds");
    SoundsManager* sounds = SoundsManager::Instance();
    EXPECT_FALSE(sounds->ButtonClick);
    const int before = SoundsSandbox::Plays();
    sounds->PlayButtonClick();
    sounds->Play(nullptr);
    EXPECT_EQ(SoundsSandbox::Plays(), before);
}

TEST_F(SoundsManagerTest, TheFirstManagerLastsTheRunAndLaterOnesRemoveThemselves)
{
    Ref<GameObject> first = SpawnSounds("Sounds");
    engine::SceneManager::Register("Next", [] {});
    engine::SceneManager::LoadScene("Next");
    sandbox.frames.Run();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetScene(), &engine::SceneManager::PersistentScene());

    Ref<GameObject> duplicate = SpawnSounds("Sounds (next scene)");
    EXPECT_FALSE(duplicate);
    ASSERT_NE(SoundsManager::Instance(), nullptr);
    EXPECT_EQ(&SoundsManager::Instance()->Owner(), first.Get());
}
