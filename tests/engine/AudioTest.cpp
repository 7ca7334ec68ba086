#include "engine/audio/Audio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/WavFile.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <fstream>

using namespace engine;
using namespace testing_support;

namespace {

// Each test opens the output afresh with the driver it names (the tests run with SDL's dummy driver).
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Audio::Close();
        WriteToneWav(folder / "Click.wav", 0.5f);
    }
    void TearDown() override
    {
        SceneManager::Shutdown();
        Audio::Close();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        Resources::Reset();
    }

    static void UseDriver(const char* driver) { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE); }

    TempFolder folder;
};

} // namespace

TEST_F(AudioTest, ClipsPlayOnceAndOverlap)
{
    UseDriver("dummy");
    ASSERT_TRUE(Audio::Open());
    EXPECT_TRUE(Audio::IsSilent()) << "the dummy driver is heard by no one";
    const std::shared_ptr<AudioClip> clip = AudioClip::Load(folder / "Click.wav");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "Click");
    EXPECT_NEAR(clip->Length(), 0.5f, 0.01f);
    ASSERT_TRUE(clip->Chunk());

    EXPECT_TRUE(Audio::PlayOneShot(*clip));
    EXPECT_TRUE(Audio::PlayOneShot(*clip));
    EXPECT_EQ(Audio::PlayingCount(), 2) << "the second play does not cut the first";
    // More plays than channels at once still all start.
    for (int i = 0; i < 40; ++i)
        EXPECT_TRUE(Audio::PlayOneShot(*clip, 0.1f));
    EXPECT_EQ(Audio::PlayingCount(), 42);
}

TEST_F(AudioTest, WithoutASoundDeviceEverythingIsSilentAndNothingFails)
{
    UseDriver("no-such-audio-driver");
    LogCapture log;
    EXPECT_FALSE(Audio::Open());
    const std::shared_ptr<AudioClip> clip = AudioClip::Load(folder / "Click.wav");
    ASSERT_TRUE(clip) << "a silent clip still loads";
    EXPECT_NEAR(clip->Length(), 0.5f, 0.01f);
    EXPECT_FALSE(Audio::PlayOneShot(*clip));
    EXPECT_FALSE(Audio::PlayOneShot(*clip));
    EXPECT_EQ(Audio::PlaysRequested(), 2);
    EXPECT_EQ(Audio::PlayingCount(), 0);
    EXPECT_TRUE(Audio::IsSilent());
    ASSERT_EQ(log.infos.size(), 1u) << "one line says so";
    EXPECT_NE(log.infos[0].find("no sound device"), std::string::npos) << log.infos[0];
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(AudioTest, AFileThatIsNoSoundIsReported)
{
    UseDriver("dummy");
    std::ofstream(folder / "Broken.wav") << "not a sound";
    LogCapture log;
    EXPECT_FALSE(AudioClip::Load(folder / "Broken.wav"));
    EXPECT_FALSE(AudioClip::Load(folder / "Missing.wav"));
    EXPECT_TRUE(log.HasErrorContaining("Broken.wav"));
    EXPECT_TRUE(log.HasErrorContaining("Missing.wav"));
}

TEST_F(AudioTest, AnAudioSourcePlaysUnlessMutedOrDisabled)
{
    UseDriver("dummy");
    auto* source = GameObject::Create("Sounds")->AddComponent<AudioSource>();
    source->SetClip(AudioClip::Load(folder / "Click.wav"));
    source->Play();
    source->PlayOneShot(*source->Clip());
    EXPECT_EQ(Audio::PlaysRequested(), 2);
    source->SetMute(true);
    source->Play();
    source->SetMute(false);
    source->SetEnabled(false);
    source->Play();
    EXPECT_EQ(Audio::PlaysRequested(), 2);
}

TEST_F(AudioTest, ResourcesLoadClipsByPath)
{
    UseDriver("dummy");
    std::filesystem::create_directories(folder / "Sounds");
    WriteToneWav(folder / "Sounds" / "MoveCard.wav", 0.2f);
    Resources::SetRoot(folder.Path());
    AudioClip::RegisterLoader();
    const std::shared_ptr<AudioClip> clip = Resources::Load<AudioClip>("Sounds/MoveCard");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "MoveCard");
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/MoveCard"), clip) << "cached";
}
