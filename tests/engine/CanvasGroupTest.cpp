#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class CanvasGroupTest : public ::testing::Test {
protected:
    void TearDown() override { SceneManager::Shutdown(); }
};

} // namespace

TEST_F(CanvasGroupTest, GroupsAboveAnObjectCombine)
{
    GameObject* panel = GameObject::Create("Panel");
    GameObject* window = GameObject::Create("Window", panel);
    GameObject* button = GameObject::Create("Button", window);
    auto* curtains = panel->AddComponent<CanvasGroup>();
    auto* fade = window->AddComponent<CanvasGroup>();
    curtains->SetAlpha(0.5f);
    fade->SetAlpha(0.4f);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(*button), 0.2f);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(*button));

    curtains->SetInteractable(false);
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(*button));
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(*GameObject::Create("Outside"))) << "only what lies below the group";

    curtains->SetEnabled(false);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(*button)) << "a disabled group says nothing";
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(*button), 0.4f);
}

TEST_F(CanvasGroupTest, AlphaStaysBetweenZeroAndOne)
{
    auto* group = GameObject::Create("Panel")->AddComponent<CanvasGroup>();
    group->SetAlpha(1.5f);
    EXPECT_EQ(group->Alpha(), 1);
    group->SetAlpha(-0.5f);
    EXPECT_EQ(group->Alpha(), 0);
}
