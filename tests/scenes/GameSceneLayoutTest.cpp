// The game scene as it is built, on every window shape from 1 : 3 to 4 : 1: the piles lie on the screen,
// in their rows and columns, apart from each other, and clear of the HUD, also with the longest column a
// deal can make; the HUD lies on the screen and keeps its size against the cards.
#include "support/GameSceneFixture.h"
#include "support/StateText.h"

#include "logic/GameContainer.h"
#include "scenes/GameSceneSettings.h"
#include "table/WorldRect.h"

#include "engine/core/Scene.h"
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

// Nineteen cards in the last column, the most a column can hold; something on every other pile.
constexpr const char* BusyTable =
    "Foundation0: AC; Foundation1: AS; Foundation2: AD; Foundation3: AH; Waste: 8C 9C TC; "
    "Tableau0: KD; Tableau1: 2D | QC; Tableau2: 3D 4D | JC; Tableau3: 5D 6D 7D | TD 9D; Tableau4: 8D 3H 4H 5H | QD; "
    "Tableau5: KC JD TH 9H 8H | 6H; "
    "Tableau6: 2C 3C 4C 5C 6C 7C | KS QH JS TS 9S 8S 7S 6S 5S 4S 3S 2S 7H; Rest: Hand";

// One drawn card with the name of the pile that holds it, so that cards of the same pile can be
// told from cards of different piles when rectangles are compared.
struct Placed {
    std::string pile;
    Rect rect; // world
};

// Rectangles that merely touch, or cross by less than the margin, don't count as overlapping. With
// one spanning 0 to 1 and the other starting at 0.9995, 0.9995 + 0.001 is not below 1, so rounding
// at a shared edge fails no test.
bool Overlap(const Rect& a, const Rect& b, float margin = 1e-3f)
{
    return a.x + margin < b.XMax() && b.x + margin < a.XMax() && a.y + margin < b.YMax() && b.y + margin < a.YMax();
}

// Lays out one crowded round and measures it in world units: cards from their transforms, HUD
// graphics from screen corners converted to world positions. Both then compare directly with each
// other and with the visible part of the world, whatever the window's resolution.
class GameSceneLayoutTest : public testing_support::ScreenShapeFixture {
protected:
    void SetUp() override
    {
        ScreenShapeFixture::SetUp();
        StartGame();
        ShowRound(BusyTable);
        // Brings the HUD's rectangles up to date for this window, since the tests read them
        // without running another frame.
        engine::SceneManager::FindObjectOfType<engine::Canvas>()->UpdateLayout();
    }

    // Every card that is drawn, as the rectangle it covers.
    std::vector<Placed> VisibleCards() const
    {
        std::vector<Placed> cards;
        // Takes the pile's name from the round's state and the place from the view, so a card
        // drawn in the wrong spot is still reported under the pile it belongs to.
        for (const klondike::CardView* card : views().All()) {
            if (!card->IsVisible())
                continue;
            // A card's position is its centre, hence the half sizes taken off below to reach the
            // lower left corner.
            const Vec2 at = card->GetTransform().Position().XY();
            cards.push_back({klondike::GameContainer::FindContainerRefFor(round().State, card->Card()).ToString(),
                {at.x - klondike::scene::CardWidth / 2, at.y - klondike::scene::CardHeight / 2, klondike::scene::CardWidth,
                    klondike::scene::CardHeight}});
        }
        return cards;
    }

    // Every HUD picture and label that is shown, in world units.
    static std::vector<std::pair<std::string, Rect>> HudRects()
    {
        std::vector<std::pair<std::string, Rect>> rects;
        for (engine::Graphic* graphic : engine::SceneManager::FindObjectsOfType<engine::Graphic>()) {
            // A graphic that yields no screen corners has no place to check and is left out.
            const auto corners = graphic->Rect().ScreenCorners();
            if (!corners)
                continue;
            // Corners 0 and 2 are opposite ones, the low and the high end on both axes, so these
            // two are enough to rebuild the rectangle.
            const Vec2 low = klondike::WorldRect::FromPixelsToWorld((*corners)[0]);
            const Vec2 high = klondike::WorldRect::FromPixelsToWorld((*corners)[2]);
            rects.emplace_back(graphic->Owner().Name(), Rect{low.x, low.y, high.x - low.x, high.y - low.y});
        }
        return rects;
    }
};

TEST_P(GameSceneLayoutTest, EveryCardIsOnTheScreen)
{
    // The part of the world that the window shows; the small allowance on each side absorbs the
    // rounding of the conversion.
    const Rect visible = klondike::WorldRect::GetScreenRectWorld();
    for (const Placed& card : VisibleCards()) {
        EXPECT_GE(card.rect.x, visible.x - 1e-3f) << card.pile;
        EXPECT_LE(card.rect.XMax(), visible.XMax() + 1e-3f) << card.pile;
        EXPECT_GE(card.rect.y, visible.y - 1e-3f) << card.pile;
        EXPECT_LE(card.rect.YMax(), visible.YMax() + 1e-3f) << card.pile;
    }
}

TEST_P(GameSceneLayoutTest, NoPileOverlapsAnother)
{
    const std::vector<Placed> cards = VisibleCards();
    for (size_t i = 0; i < cards.size(); ++i) {
        // Starts after i, so each pair is looked at once and no card is compared with itself.
        for (size_t j = i + 1; j < cards.size(); ++j) {
            // Cards of one pile are meant to lie over each other, as in a column, so only pairs
            // from different piles count.
            if (cards[i].pile != cards[j].pile) {
                EXPECT_FALSE(Overlap(cards[i].rect, cards[j].rect)) << cards[i].pile << " and " << cards[j].pile;
            }
        }
    }
}

TEST_P(GameSceneLayoutTest, NothingOfTheHudCoversACard)
{
    for (const auto& [name, hud] : HudRects()) {
        for (const Placed& card : VisibleCards()) {
            EXPECT_FALSE(Overlap(hud, card.rect)) << name << " over " << card.pile;
        }
    }
}

TEST_P(GameSceneLayoutTest, EveryPartOfTheHudLiesOnTheScreen)
{
    const Rect visible = klondike::WorldRect::GetScreenRectWorld();
    for (const auto& [name, hud] : HudRects()) {
        EXPECT_GE(hud.x, visible.x - 1e-3f) << name;
        EXPECT_LE(hud.XMax(), visible.XMax() + 1e-3f) << name;
        EXPECT_GE(hud.y, visible.y - 1e-3f) << name;
        EXPECT_LE(hud.YMax(), visible.YMax() + 1e-3f) << name;
    }
}

TEST_P(GameSceneLayoutTest, TheUiKeepsItsSizeAgainstTheCards)
{
    using namespace klondike::scene;
    // Pixels per world unit divided by the canvas's pixels per UI unit leaves UI units per world
    // unit, free of the resolution. If 1080 pixels show 10 world units, that is 108 pixels each;
    // at a scale factor of 2 it makes 54 UI units.
    const float pixelsPerWorldUnit = static_cast<float>(Width()) / klondike::WorldRect::GetScreenRectWorld().width;
    // A square window counts as landscape here, and so it does in the test of rows and columns.
    const float uiPerWorldUnit = Width() < Height() ? UiPerWorldPortrait : UiPerWorldLandscape;
    for (engine::Canvas* canvas : engine::SceneManager::FindObjectsOfType<engine::Canvas>())
        EXPECT_NEAR(pixelsPerWorldUnit / canvas->ScaleFactor(), uiPerWorldUnit, 1e-3f * uiPerWorldUnit)
            << canvas->Owner().Name();
}

TEST_P(GameSceneLayoutTest, ThePilesStandInRowsAndColumns)
{
    const klondike::TableView& t = table();
    const float columnTop = t.TableauAnchors[0]->Position().y;
    for (const engine::Ref<engine::Transform>& column : t.TableauAnchors)
        EXPECT_FLOAT_EQ(column->Position().y, columnTop);
    // Measures each gap between neighbouring columns against the first gap, so the spacing must be
    // even whatever its size.
    for (size_t c = 1; c < t.TableauAnchors.size(); ++c)
        EXPECT_NEAR(t.TableauAnchors[c]->Position().x - t.TableauAnchors[c - 1]->Position().x,
            t.TableauAnchors[1]->Position().x - t.TableauAnchors[0]->Position().x, 1e-4f);
    // The table is centred.
    EXPECT_NEAR(t.TableauAnchors[0]->Position().x, -t.TableauAnchors[6]->Position().x, 1e-4f);
    // In portrait the foundations stand in a row above the first columns, foundation f over column
    // f, and the stock ends that row above the last column.
    if (Width() < Height()) {
        for (size_t f = 0; f < t.FoundationAnchors.size(); ++f)
            EXPECT_FLOAT_EQ(t.FoundationAnchors[f]->Position().x, t.TableauAnchors[f]->Position().x);
        EXPECT_FLOAT_EQ(t.HandAnchor->Position().x, t.TableauAnchors[6]->Position().x);
        EXPECT_FLOAT_EQ(t.HandAnchor->Position().y, t.FoundationAnchors[0]->Position().y);
    } else {
        // In landscape the foundations share one x and so form a column of their own, whose first
        // place is level with the tops of the tableau. The waste is on that level too, with the
        // stock at the same x.
        for (const engine::Ref<engine::Transform>& foundation : t.FoundationAnchors)
            EXPECT_FLOAT_EQ(foundation->Position().x, t.FoundationAnchors[0]->Position().x);
        EXPECT_FLOAT_EQ(t.FoundationAnchors[0]->Position().y, columnTop);
        EXPECT_FLOAT_EQ(t.WasteAnchor->Position().y, columnTop);
        EXPECT_FLOAT_EQ(t.HandAnchor->Position().x, t.WasteAnchor->Position().x);
    }
}

TEST_P(GameSceneLayoutTest, TheLongestColumnShowsEveryCardsIndex)
{
    // However much it is squeezed, each face-up card keeps a strip of its top uncovered.
    const auto& column = round().State.Tableau[6];
    // The first six cards (0 to 5) are face down and the king at 6 is the first face-up one, so
    // starting at 7 compares face-up neighbours only: twelve steps for the thirteen open cards.
    for (int i = 7; i < column.Count(); ++i) {
        // Columns run downwards, so the earlier card has the greater y and the difference is the
        // height of its strip left uncovered, in world units.
        const float step = view(column[i - 1]).GetTransform().Position().y - view(column[i]).GetTransform().Position().y;
        EXPECT_GT(step, 0.4f) << column[i].ToString();
    }
}

// Runs each test above once for every window shape, with SetUp building the scene anew each time.
INSTANTIATE_TEST_SUITE_P(Screens, GameSceneLayoutTest, testing::ValuesIn(testing_support::WindowShapes()),
    ScreenShapeName);

} // namespace
