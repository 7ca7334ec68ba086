#include "engine/render/SortingGroup.h"

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "support/HeadlessRender.h"

using namespace engine;
using namespace testing_support;

namespace {

// Two cards, each a sorting group with a face and a badge on top of the face. Card A lies behind card B
// (larger z); A's badge has a high order in layer and sticks out over B's face.
class SortingGroupTest : public HeadlessScene {
protected:
    void SetUp() override
    {
        HeadlessScene::SetUp();
        cardA = MakeCard("A", {-0.2f, 0, 1}, Red);
        cardB = MakeCard("B", {0.2f, 0, 0}, Green);
        // A's badge reaches into B's face.
        GameObject* badge = GameObject::Create("Badge", cardA);
        badge->GetTransform().SetLocalPosition({0.45f, 0, -0.5f});
        badge->GetTransform().SetLocalScale({0.3f, 0.3f, 1});
        auto* r = badge->AddComponent<SpriteRenderer>();
        r->SetSprite(SolidSprite(Blue));
        r->SetSortingLayerName("Cards");
        r->SetSortingOrder(10);
    }

    GameObject* MakeCard(const char* name, Vec3 position, Rgba colour)
    {
        GameObject* card = GameObject::Create(name);
        card->GetTransform().SetLocalPosition(position);
        auto* group = card->AddComponent<SortingGroup>();
        group->SetSortingLayerName("Cards");
        GameObject* face = GameObject::Create("Face", card);
        face->GetTransform().SetLocalScale({0.8f, 0.8f, 1});
        auto* renderer = face->AddComponent<SpriteRenderer>();
        renderer->SetSprite(SolidSprite(colour));
        renderer->SetSortingLayerName("Cards");
        return card;
    }

    // The badge's centre: world (0.25, 0), inside B's face.
    Rgba AtBadge() const { return Pixel(125, 100); }

    GameObject* cardA = nullptr;
    GameObject* cardB = nullptr;
};

TEST_F(SortingGroupTest, AGroupSortsItsChildrenTogether)
{
    Draw();
    EXPECT_EQ(AtBadge(), Green) << "the badge of the card behind must stay behind the card in front";
    EXPECT_EQ(Pixel(70, 100), Red);
}

TEST_F(SortingGroupTest, WithoutGroupsChildrenSortOnTheirOwn)
{
    cardA->GetComponent<SortingGroup>()->SetEnabled(false);
    cardB->GetComponent<SortingGroup>()->SetEnabled(false);
    Draw();
    EXPECT_EQ(AtBadge(), Blue);
}

TEST_F(SortingGroupTest, MovingTheGroupToAHigherLayerLiftsTheWholeCard)
{
    cardA->GetComponent<SortingGroup>()->SetSortingLayerName("CardsMoving");
    Draw();
    EXPECT_EQ(AtBadge(), Blue);
    EXPECT_EQ(Pixel(115, 70), Red) << "A's face is over B's face too";
}

TEST_F(SortingGroupTest, GroupZDecidesBetweenGroupsOfOneLayer)
{
    cardA->GetTransform().SetLocalPosition({-0.2f, 0, -1});
    Draw();
    EXPECT_EQ(AtBadge(), Blue);
    EXPECT_EQ(Pixel(115, 70), Red);
}

TEST_F(SortingGroupTest, NestedGroupsSortInsideTheirParentGroup)
{
    // A group inside card B with a very low order stays inside B: still in front of all of A.
    GameObject* sticker = GameObject::Create("Sticker", cardB);
    auto* inner = sticker->AddComponent<SortingGroup>();
    inner->SetSortingLayerName("Background");
    inner->SetSortingOrder(-100);
    sticker->GetTransform().SetLocalPosition({-0.35f, 0.3f, 0});
    sticker->GetTransform().SetLocalScale({0.2f, 0.2f, 1});
    auto* r = sticker->AddComponent<SpriteRenderer>();
    r->SetSprite(SolidSprite(White));
    Draw();
    // The sticker lies at world (-0.15, 0.3), over A's face; B's own face is drawn over it.
    EXPECT_EQ(Pixel(85, 70), Green);
    inner->SetSortingLayerName("CardsMoving");
    Draw();
    EXPECT_EQ(Pixel(85, 70), White);
}

} // namespace
