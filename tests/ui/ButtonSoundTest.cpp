#include "ui/ButtonSound.h"

#include "ui/SoundsManager.h"

#include "support/LogCapture.h"
#include "support/SoundsSandbox.h"

#include "data/GameData.h"

#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

using engine::GameObject;
using klondike::ButtonSound;
using klondike::SoundsManager;
using testing_support::SoundsSandbox;

namespace {

class ButtonSoundTest : public ::testing::Test {
protected:
    // A button with a sound; its own handler counts the clicks.
    engine::Button* MakeButton(const char* name)
    {
        engine::Button* button = nullptr;
        GameObject::Instantiate([&](GameObject* parent) {
            GameObject* object = GameObject::Create(name, parent);
            object->AddComponent<ButtonSound>(); // before the button: it finds it once the object is built
            button = object->AddComponent<engine::Button>();
            return object;
        });
        button->OnClick.Subscribe([this] { ++clicks; });
        return button;
    }

    static void Click(engine::Button& button)
    {
        engine::PointerEventData press;
        button.OnPointerDown(press);
        button.OnPointerUp(press);
        button.OnPointerClick(press);
    }

    SoundsSandbox sandbox;
    int clicks = 0;
};

} // namespace

TEST_F(ButtonSoundTest, EveryClickPlaysTheClickOnce)
{
    GameObject::Create("Sounds")->AddComponent<SoundsManager>();
    engine::Button* button = MakeButton("Undo");
    const int before = SoundsSandbox::Plays();
    Click(*button);
    Click(*button);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(SoundsSandbox::Plays(), before + 2);

    klondike::GameData::SetIsSounds(false);
    Click(*button);
    EXPECT_EQ(SoundsSandbox::Plays(), before + 2);
}

TEST_F(ButtonSoundTest, AClickWithoutASoundsManagerPlaysNothingAndStillActs)
{
    engine::Button* button = MakeButton("Undo");
    const int before = SoundsSandbox::Plays();
    Click(*button);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(SoundsSandbox::Plays(), before);
}

TEST_F(ButtonSoundTest, ARemovedButtonSoundIsSilent)
{
    GameObject::Create("Sounds")->AddComponent<SoundsManager>();
    engine::Button* button = MakeButton("Undo");
    GameObject::Destroy(button->Owner().GetComponent<ButtonSound>());
    sandbox.frames.Run();
    const int before = SoundsSandbox::Plays();
    Click(*button);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(SoundsSandbox::Plays(), before);
}

TEST_F(ButtonSoundTest, WithoutAButtonItSaysSo)
{
    testing_support::LogCapture log;
    GameObject::Create("Label")->AddComponent<ButtonSound>();
    EXPECT_TRUE(log.HasErrorContaining("'Label' has no Button"));
}
