#include "engine/render/DrawOrder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class DrawOrderTest : public ::testing::Test {
protected:
    void TearDown() override { SceneManager::Shutdown(); }

    // A card: a sorting group on "Cards" at z, its face a child renderer.
    GameObject* Card(const char* name, float z)
    {
        GameObject* card = GameObject::Create(name);
        card->GetTransform().SetLocalPosition({0, 0, z});
        card->AddComponent<SortingGroup>()->SetSortingLayerName("Cards");
        GameObject* face = GameObject::Create("Face", card);
        face->AddComponent<SpriteRenderer>()->SetSortingLayerName("Cards");
        return card;
    }
};

TEST_F(DrawOrderTest, APathRunsFromTheOutermostGroupToTheRenderer)
{
    GameObject* card = Card("Card", 2);
    GameObject* face = card->FindChild("Face");
    face->GetTransform().SetLocalPosition({0, 0, -0.5f});
    const DrawOrder::Path path = DrawOrder::PathOf(*face);
    ASSERT_EQ(path.size(), 2u);
    EXPECT_EQ(path[0].layer, 2); // "Cards"
    EXPECT_EQ(path[0].z, 2);
    EXPECT_EQ(path[1].z, 1.5f);
}

TEST_F(DrawOrderTest, TellsWhichObjectIsInFront)
{
    GameObject* near = Card("Near", 0);
    GameObject* far = Card("Far", 1);
    // Faces compare through their cards' groups, whatever their own z.
    GameObject* nearFace = near->FindChild("Face");
    nearFace->GetTransform().SetLocalPosition({0, 0, 5});
    EXPECT_TRUE(DrawOrder::IsInFront(*nearFace, *far->FindChild("Face")));
    EXPECT_TRUE(DrawOrder::IsInFront(*near, *far));
    EXPECT_FALSE(DrawOrder::IsInFront(*far, *near));

    far->GetComponent<SortingGroup>()->SetSortingLayerName("CardsMoving");
    EXPECT_TRUE(DrawOrder::IsInFront(*far->FindChild("Face"), *nearFace));

    // An object without a renderer sorts on the default layer at its own z: behind any card.
    GameObject* plain = GameObject::Create("Plain");
    plain->GetTransform().SetLocalPosition({0, 0, -10});
    EXPECT_FALSE(DrawOrder::IsInFront(*plain, *near));
    GameObject* plainBehind = GameObject::Create("PlainBehind");
    plainBehind->GetTransform().SetLocalPosition({0, 0, 3});
    EXPECT_TRUE(DrawOrder::IsInFront(*plain, *plainBehind));
}

} // namespace
