// Where the autocomplete button appears, on every window shape from 1 : 3 to 4 : 1, when
// every card lies face up with the longest column a round can have: on the screen, clear of every card,
// every pile's place and the rest of the HUD, even at the top of its pulse, and a tap on it reaches it.
#include "support/GameSceneFixture.h"
#include "support/SceneScreenshot.h"
#include "support/StateText.h"

#include "round/Hud.h"
#include "scenes/GameSceneSettings.h"
#include "table/AutocompleteButtonAnimation.h"
#include "table/WorldRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::ScreenShapeName;
using engine::Rect;
using engine::Vec2;

// Every card face up, three in the waste, nineteen in the last column: autocomplete may start.
constexpr const char* OpenBusyTable =
    "Foundation0: AC; Foundation1: AS; Foundation2: AD; Foundation3: AH 2H; Waste: 8C 9C TC; "
    "Tableau0: KD KH QS JH; Tableau1: 2D QC; Tableau2: 3D 4D JC; Tableau3: 5D 6D 7D TD 9D; Tableau4: 8D 3H 4H 5H QD; "
    "Tableau5: KC JD TH 9H 8H 6H; "
    "Tableau6: 2C 3C 4C 5C 6C 7C KS QH JS TS 9S 8S 7S 6S 5S 4S 3S 2S 7H";

struct Drawn {
    std::string name;
    Rect rect; // screen pixels
};

bool Overlap(const Rect& a, const Rect& b)
{
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

Rect ScreenRect(const engine::RectTransform& rect)
{
    const auto corners = rect.ScreenCorners();
    if (!corners)
        return {};
    return {(*corners)[0].x, (*corners)[0].y, (*corners)[2].x - (*corners)[0].x, (*corners)[2].y - (*corners)[0].y};
}

bool Within(const engine::GameObject& object, const engine::GameObject& ancestor)
{
    for (const engine::Transform* t = &object.GetTransform(); t; t = t->Parent())
        if (&t->Owner() == &ancestor)
            return true;
    return false;
}

class AutoCompleteButtonPlacementTest : public testing_support::ScreenShapeFixture {
protected:
    void SetUp() override
    {
        ScreenShapeFixture::SetUp();
        StartGame();
        ShowRound(OpenBusyTable);
        RunFrames(1); // the HUD offers the button
        ASSERT_TRUE(Button().Owner().ActiveInHierarchy());
        Button().Owner().GetComponent<engine::RectTransform>()->GetCanvas()->UpdateLayout();
    }

    static engine::Button& Button() { return *engine::SceneManager::FindObjectOfType<klondike::Hud>()->AutoComplete; }

    // The pictures and labels of the button (disc, icon, caption, arrows), at their largest: the button
    // pulses, so each is taken at the scale of the top of a pulse.
    static std::vector<Drawn> ButtonParts(float pulseScale)
    {
        engine::Transform& transform = Button().Owner().GetTransform();
        const engine::Vec3 scale = transform.LocalScale();
        transform.SetLocalScale({pulseScale, pulseScale, 1});
        std::vector<Drawn> parts;
        for (engine::Graphic* graphic : engine::SceneManager::FindObjectsOfType<engine::Graphic>())
            if (graphic->Owner().ActiveInHierarchy() && Within(graphic->Owner(), Button().Owner()))
                parts.push_back({graphic->Owner().Name(), ScreenRect(graphic->Rect())});
        transform.SetLocalScale(scale);
        return parts;
    }

    // The other shown labels and buttons of the HUD; the bars and the panel the buttons stand on are not
    // among them.
    static std::vector<Drawn> OtherHudParts()
    {
        const engine::GameObject& hud = engine::SceneManager::FindObjectOfType<klondike::Hud>()->Owner();
        std::vector<Drawn> parts;
        for (engine::Graphic* graphic : engine::SceneManager::FindObjectsOfType<engine::Graphic>()) {
            const engine::GameObject& object = graphic->Owner();
            const std::string& name = object.Name();
            const bool backdrop = name == "TopBar" || name == "BottomBar" || name == "SidePanel";
            if (object.ActiveInHierarchy() && Within(object, hud) && !Within(object, Button().Owner()) && !backdrop)
                parts.push_back({name, ScreenRect(graphic->Rect())});
        }
        return parts;
    }

    static float PulseScale() { return Button().Owner().GetComponent<klondike::AutocompleteButtonAnimation>()->TargetScale; }

    // A card's rectangle centred on a world point, in screen pixels.
    static Rect CardRectAt(engine::Vec3 at)
    {
        const Vec2 low = klondike::WorldRect::FromWorldToPixels(
            {at.x - klondike::scene::CardWidth / 2, at.y - klondike::scene::CardHeight / 2, 0});
        const Vec2 high = klondike::WorldRect::FromWorldToPixels(
            {at.x + klondike::scene::CardWidth / 2, at.y + klondike::scene::CardHeight / 2, 0});
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    // Every card that is drawn and every pile's place (an empty stock shows where a tap turns the waste
    // over), in screen pixels.
    static std::vector<Drawn> CardsAndPlaces()
    {
        std::vector<Drawn> drawn;
        for (const klondike::CardView* card : views().All())
            if (card->IsVisible())
                drawn.push_back({card->Card().ToString(), CardRectAt(card->GetTransform().Position())});
        const klondike::TableView& t = table();
        drawn.push_back({"the stock's place", CardRectAt(t.HandAnchor->Position())});
        drawn.push_back({"the waste's place", CardRectAt(t.WasteAnchor->Position())});
        for (const engine::Ref<engine::Transform>& anchor : t.FoundationAnchors)
            drawn.push_back({"a foundation's place", CardRectAt(anchor->Position())});
        for (const engine::Ref<engine::Transform>& anchor : t.TableauAnchors)
            drawn.push_back({"a column's place", CardRectAt(anchor->Position())});
        return drawn;
    }
};

TEST_P(AutoCompleteButtonPlacementTest, TheButtonLiesOnTheScreen)
{
    testing_support::SaveSceneScreenshot(GetWindow(), "autocomplete-" + ScreenShapeName({GetParam(), 0}) + ".png");
    const Rect screen{0, 0, static_cast<float>(Width()), static_cast<float>(Height())};
    for (const Drawn& part : ButtonParts(PulseScale())) {
        EXPECT_GE(part.rect.x, screen.x) << part.name;
        EXPECT_LE(part.rect.XMax(), screen.XMax()) << part.name;
        EXPECT_GE(part.rect.y, screen.y) << part.name;
        EXPECT_LE(part.rect.YMax(), screen.YMax()) << part.name;
    }
}

TEST_P(AutoCompleteButtonPlacementTest, TheButtonCoversNoCardAndNothingElseOfTheHud)
{
    const std::vector<Drawn> cards = CardsAndPlaces();
    const std::vector<Drawn> others = OtherHudParts();
    ASSERT_FALSE(others.empty());
    for (const Drawn& part : ButtonParts(PulseScale())) {
        for (const Drawn& card : cards)
            EXPECT_FALSE(Overlap(part.rect, card.rect)) << part.name << " over " << card.name;
        for (const Drawn& other : others)
            EXPECT_FALSE(Overlap(part.rect, other.rect)) << part.name << " over " << other.name;
    }
}

TEST_P(AutoCompleteButtonPlacementTest, ATapAnywhereOnItsDiscReachesIt)
{
    const Rect disc = ScreenRect(*Button().Owner().GetComponent<engine::RectTransform>());
    const Vec2 centre = disc.Center();
    const float reach = 0.3f * disc.width;
    for (const Vec2 offset : {Vec2{0, 0}, Vec2{reach, 0}, Vec2{-reach, 0}, Vec2{0, reach}, Vec2{0, -reach}})
        EXPECT_EQ(engine::EventSystem::ClickReceiverAt(centre + offset), &Button().Owner())
            << "at " << offset.x << ", " << offset.y << " from its centre";
    engine::EventSystem::PointerDown(engine::PointerEventData::MouseId, centre);
    engine::EventSystem::PointerUp(engine::PointerEventData::MouseId, centre);
    EXPECT_TRUE(round().IsAutoCompleteActive);
}

INSTANTIATE_TEST_SUITE_P(Screens, AutoCompleteButtonPlacementTest, testing::ValuesIn(testing_support::WindowShapes()),
    ScreenShapeName);

} // namespace
