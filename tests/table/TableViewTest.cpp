#include "support/FixedFrames.h"
#include "support/LogicPrinters.h"
#include "support/MathMatchers.h"
#include "support/StateText.h"

#include "table/TableView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace {

using engine::Vec2;
using engine::Vec3;
using testing_support::IsNear;
using testing_support::StateFromText;

// World units, per component.
constexpr double Near = 1e-4;

class TableViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::BuildScope scope; // the view's fields are set before it registers
        engine::GameObject* object = engine::GameObject::Create("TableView");
        view = object->AddComponent<klondike::TableView>();
        auto anchor = [object](const char* name, Vec3 at) {
            engine::Transform* t = &engine::GameObject::Create(name, object)->GetTransform();
            t->SetPosition(at);
            return t;
        };
        for (int f = 0; f < 4; ++f)
            view->FoundationAnchors.push_back(anchor("Foundation", {static_cast<float>(f), 10, 0}));
        for (int c = 0; c < 7; ++c)
            view->TableauAnchors.push_back(anchor("Tableau", {static_cast<float>(c), 5, 0}));
        view->HandAnchor = anchor("Hand", {8, 10, 0});
        view->WasteAnchor = anchor("Waste", {6, 10, 0});
        engine::GameObject::Create("Left in the scene", &view->WasteAnchor->Owner());
        view->FoundationOffset = {0, -0.05f};
        view->TableauOpenOffset = {0, -0.8f};
        view->TableauCloseOffset = {0, -0.3f};
        view->HandOffset = {0.02f, 0};
        view->WasteOffset = {-0.5f, 0};
    }

    testing_support::FixedFrames frames;
    klondike::TableView* view = nullptr;
};

TEST_F(TableViewTest, TheWasteStartsEmptyOfSceneObjects)
{
    frames.Run(1);
    EXPECT_EQ(view->WasteAnchor->ChildCount(), 0);
}

TEST_F(TableViewTest, EachStepOfAColumnFollowsTheFaceOfTheCardBelowIt)
{
    const klondike::GameState state = StateFromText("Tableau2: 4C 9S | QH JS; Rest: Hand");
    // Two face-down steps, then one face-up step.
    EXPECT_THAT(view->GetTableauPos(state, 2, 3), IsNear(Vec3{2, 5 - 0.3f * 2 - 0.8f, -0.3f}, Near));
    EXPECT_THAT(view->GetContainerPos(state, {klondike::ContainerType::Tableau, 2}, 3),
        IsNear(Vec3{2, 5 - 0.3f * 2 - 0.8f, -0.3f}, Near));
    // Places beyond the column count as face down.
    EXPECT_THAT(view->GetTableauPos(state, 2, 5), IsNear(Vec3{2, 5 - 0.3f * 2 - 0.8f * 2 - 0.3f, -0.5f}, Near));
}

TEST_F(TableViewTest, OnlyTheTopThreeWasteCardsFanOut)
{
    struct Case {
        int count;
        std::vector<float> steps;
    };
    for (const Case& c : std::vector<Case>{{5, {0, 0, 0, 1, 2}}, {3, {0, 1, 2}}, {2, {0, 1}}, {1, {0}}}) {
        SCOPED_TRACE(c.count);
        for (int i = 0; i < c.count; ++i)
            EXPECT_THAT(view->GetWastePos(i, c.count),
                IsNear(Vec3{6 - 0.5f * c.steps[static_cast<size_t>(i)], 10, -0.1f * i}, Near));
    }
}

TEST_F(TableViewTest, TheCardBeforeTheFirstOfAnEmptyPileLiesBehindItsAnchor)
{
    const klondike::GameState state = StateFromText("Rest: Hand");
    EXPECT_THAT(view->GetContainerPos(state, {klondike::ContainerType::Tableau, 4}, -1),
        IsNear(Vec3{4, 5, 0.1f}, Near));
    EXPECT_THAT(view->GetWastePos(-1, 0), IsNear(Vec3{6, 10, 0.1f}, Near));
    EXPECT_THAT(view->GetFoundationPos(1, -1), IsNear(Vec3{1, 10.05f, 0.1f}, Near));
    EXPECT_THAT(view->GetHandPos(-1), IsNear(Vec3{7.98f, 10, 0.1f}, Near));
}

TEST_F(TableViewTest, AnUnknownPileKindIsAnError)
{
    const klondike::GameState state;
    try {
        view->GetContainerPos(state, {static_cast<klondike::ContainerType>(7), 0}, 0);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Unknown container type 7");
    }
}

TEST_F(TableViewTest, AColumnThatFitsKeepsItsSteps)
{
    const klondike::GameState state = StateFromText("Tableau0: 9S 8H 7C 6D; Rest: Hand");
    view->TableauBottom = 5 - 0.8f * 3; // exactly room for the last card
    EXPECT_EQ(view->ColumnOpenStep(state, 0), view->TableauOpenOffset);
    EXPECT_THAT(view->GetTableauPos(state, 0, 3), IsNear(Vec3{0, 5 - 0.8f * 3, -0.3f}, Near));
}

TEST_F(TableViewTest, ALongColumnShortensItsFaceUpStepsJustEnoughToStayOnTheTable)
{
    // Six face-down cards under thirteen face-up ones: nineteen cards, twelve face-up steps.
    const klondike::GameState state =
        StateFromText("Tableau6: 2C 3C 4C 5C 6C 7C | KS QH JS TH 9S 8H 7S 6H 5S 4H 3S 2H AS; Rest: Hand");
    view->TableauBottom = -5;
    const Vec2 step = view->ColumnOpenStep(state, 6);
    EXPECT_LT(-step.y, 0.8f);
    const Vec3 last = view->GetTableauPos(state, 6, 18);
    EXPECT_NEAR(last.y, -5, 1e-4f);
    // The face-down steps are not touched.
    EXPECT_THAT(view->GetTableauPos(state, 6, 6), IsNear(Vec3{6, 5 - 0.3f * 6, -0.6f}, Near));
    EXPECT_THAT(view->GetTableauPos(state, 6, 7), IsNear(Vec3{6, 5 - 0.3f * 6 + step.y, -0.7f}, Near));

    // Other columns are not squeezed by it.
    EXPECT_EQ(view->ColumnOpenStep(state, 0), view->TableauOpenOffset);
}

TEST_F(TableViewTest, AColumnWithNoRoomAtAllStacksItsFaceUpCardsRatherThanStepBack)
{
    const klondike::GameState state = StateFromText("Tableau1: 2C 3C 4C 5C 6C 7C | KS QH JS; Rest: Hand");
    view->TableauBottom = 4; // above the face-down cards' end
    EXPECT_EQ(view->ColumnOpenStep(state, 1), Vec2(0, 0));
}

TEST_F(TableViewTest, ClearChildrenRemovesEveryChild)
{
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    engine::GameObject::Create("A", parent);
    engine::GameObject::Create("B", parent);
    klondike::TableView::ClearChildren(parent->GetTransform());
    frames.Run(1);
    EXPECT_EQ(parent->GetTransform().ChildCount(), 0);
}

} // namespace
