#include "engine/input/BoxCollider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class BoxCollider2DTest : public ::testing::Test {
protected:
    void TearDown() override { SceneManager::Shutdown(); }
};

} // namespace

TEST_F(BoxCollider2DTest, CoversItsSizeAroundTheOffsetInTheObjectsSpace)
{
    GameObject* card = GameObject::Create("Card");
    card->GetTransform().SetPosition({1, 2, 0});
    auto* collider = card->AddComponent<BoxCollider2D>();
    collider->SetSize({2, 2.8f});
    collider->SetOffset({0, 0.4f});
    struct Case {
        Vec2 point;
        bool inside;
    };
    const Case cases[] = {
        {{1, 2}, true}, {{1.99f, 3.79f}, true}, {{1, 3.81f}, false}, {{1, 0.99f}, false}, {{-0.01f, 2}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(collider->OverlapPoint(c.point), c.inside) << c.point.x << ", " << c.point.y;
}

TEST_F(BoxCollider2DTest, TurnsAndScalesWithTheObject)
{
    GameObject* card = GameObject::Create("Card");
    auto* collider = card->AddComponent<BoxCollider2D>();
    collider->SetSize({4, 1});
    EXPECT_TRUE(collider->OverlapPoint({1.9f, 0}));
    card->GetTransform().SetRotation(90);
    EXPECT_FALSE(collider->OverlapPoint({1.9f, 0}));
    EXPECT_TRUE(collider->OverlapPoint({0, 1.9f}));
    card->GetTransform().SetRotation(0);
    card->GetTransform().SetLocalScale({0.5f, 1, 1});
    EXPECT_FALSE(collider->OverlapPoint({1.9f, 0}));
    EXPECT_TRUE(collider->OverlapPoint({0.9f, 0}));
    card->GetTransform().SetLocalScale({0, 1, 1}); // halfway through turning over
    EXPECT_FALSE(collider->OverlapPoint({0, 0}));
}
