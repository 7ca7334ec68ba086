#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"
#include "support/MathPrinters.h"
#include "support/UiScene.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace testing_support;

namespace {

class ButtonTest : public UiScene {
protected:
    void SetUp() override
    {
        UiScene::SetUp();
        canvas = MakeCanvas("Canvas");
        image = MakeImage(&canvas->Owner(), "Undo", {50, 50}, {100, 100}, White);
        button = image->Owner().AddComponent<Button>();
        button->OnClick.Subscribe([this] { ++clicks; });
    }

    void Tap()
    {
        EventSystem::PointerDown(PointerEventData::MouseId, {100, 100});
        EventSystem::PointerUp(PointerEventData::MouseId, {100, 100});
    }

    Canvas* canvas = nullptr;
    Image* image = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

} // namespace

TEST_F(ButtonTest, AClickRaisesOnClick)
{
    Tap();
    Tap();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, NothingWhileNotInteractable)
{
    button->SetInteractable(false);
    Tap();
    EXPECT_EQ(clicks, 0);
    button->SetInteractable(true);
    auto* group = canvas->Owner().AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    EXPECT_FALSE(button->IsInteractable());
    Tap();
    EXPECT_EQ(clicks, 0);
    group->SetInteractable(true);
    Tap();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, TintsItsGraphicByState)
{
    const ButtonColors colors = button->Colors();
    EXPECT_EQ(image->Tint(), colors.normal);
    EventSystem::PointerDown(PointerEventData::MouseId, {100, 100});
    EXPECT_EQ(image->Tint(), colors.pressed);
    EXPECT_TRUE(button->IsPressed());
    Draw();
    EXPECT_NEAR(PixelAtScreen({100, 100}).r, 199, 2) << "white tinted by 0.78";
    EventSystem::PointerUp(PointerEventData::MouseId, {100, 100});
    EXPECT_EQ(image->Tint(), colors.normal);

    button->SetInteractable(false);
    EXPECT_EQ(image->Tint(), colors.disabled);
    EXPECT_EQ(image->Color(), Color::White()) << "the tint leaves the graphic's own colour alone";
}

TEST_F(ButtonTest, ANewTargetGraphicTakesTheTint)
{
    Image* other = MakeImage(&image->Owner(), "SoundOff", {0, 0}, {10, 10}, White);
    button->SetInteractable(false);
    button->SetTargetGraphic(other);
    EXPECT_EQ(other->Tint(), button->Colors().disabled);
    EXPECT_EQ(image->Tint(), Color::White());
}

TEST_F(ButtonTest, AHiddenButtonIsNotClicked)
{
    image->Owner().SetActive(false);
    Tap();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->IsInteractable());
}
