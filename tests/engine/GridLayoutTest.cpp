#include "engine/ui/GridLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/MathPrinters.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// A 350 x 400 container at the canvas's bottom-left corner (its top edge at y 400), holding five tiles.
class GridLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Screen::SetSize(540, 960);
        canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
        auto* rect = GameObject::Create("Tiles", &canvas->Owner())->AddComponent<RectTransform>();
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta({350, 400});
        grid = rect->Owner().AddComponent<GridLayout>();
        grid->SetCellSize({100, 100});
        grid->SetSpacing({10, 20});
        grid->SetPadding({10, 10, 10, 10});
        for (int i = 0; i < 5; ++i)
            tiles.push_back(GameObject::Create("Tile" + std::to_string(i), &rect->Owner())->AddComponent<RectTransform>());
    }
    void TearDown() override
    {
        SceneManager::Shutdown();
        Renderer2D::Reset();
    }

    Vec2 TopLeft(int tile)
    {
        canvas->UpdateLayout();
        return (*tiles[static_cast<size_t>(tile)]->ScreenCorners())[3];
    }

    Canvas* canvas = nullptr;
    GridLayout* grid = nullptr;
    std::vector<RectTransform*> tiles;
};

} // namespace

TEST_F(GridLayoutTest, FillsRowsFromTheTopInSiblingOrder)
{
    EXPECT_EQ(grid->ColumnCount(), 3) << "three cells of 100 and two gaps of 10 fit in 330";
    EXPECT_EQ(TopLeft(0), (Vec2{10, 390}));
    EXPECT_EQ(TopLeft(2), (Vec2{230, 390}));
    EXPECT_EQ(TopLeft(3), (Vec2{10, 270}));
    EXPECT_EQ(tiles[4]->Size(), (Vec2{100, 100}));
    EXPECT_EQ(grid->PreferredSize(), (Vec2{340, 240}));
}

TEST_F(GridLayoutTest, InactiveTilesTakeNoCellAndReorderingMovesThem)
{
    tiles[1]->Owner().SetActive(false);
    EXPECT_EQ(TopLeft(2), (Vec2{120, 390}));
    tiles[4]->GetTransform().SetAsFirstSibling();
    EXPECT_EQ(TopLeft(4), (Vec2{10, 390}));
    EXPECT_EQ(TopLeft(0), (Vec2{120, 390}));
}

TEST_F(GridLayoutTest, AFixedColumnCountWins)
{
    grid->SetColumns(2);
    EXPECT_EQ(TopLeft(2), (Vec2{10, 270}));
    EXPECT_EQ(grid->PreferredSize(), (Vec2{230, 360}));
}
