#include "engine/render/Renderer2D.h"

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/SpriteRenderer.h"
#include "support/HeadlessRender.h"

#include <string>

using namespace engine;
using namespace testing_support;

namespace {

class Renderer2DTest : public HeadlessScene {
protected:
    SpriteRenderer* Add(Rgba color, Vec3 position, std::string layer = "Default", int order = 0, float size = 0.6f)
    {
        GameObject* object = GameObject::Create("Sprite");
        object->GetTransform().SetLocalPosition(position);
        object->GetTransform().SetLocalScale({size, size, 1});
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSprite(SolidSprite(color));
        renderer->SetSortingLayerName(layer);
        renderer->SetSortingOrder(order);
        return renderer;
    }
};

// A plain-coloured rectangle in window pixels.
class RectangleOverlay : public ScreenOverlay {
public:
    RectangleOverlay(int order, Rgba colour, RectInt area) : order(order), colour(colour), area(area) {}
    int SortOrder() const override { return order; }
    void AppendTo(DrawList& list, RenderDevice& device) override
    {
        const float x0 = static_cast<float>(area.x);
        const float y0 = static_cast<float>(area.y);
        const float x1 = static_cast<float>(area.XMax());
        const float y1 = static_cast<float>(area.YMax());
        list.AddQuad(device.WhiteTexture(), {Vec2{x0, y1}, Vec2{x1, y1}, Vec2{x1, y0}, Vec2{x0, y0}}, {0, 0, 1, 1},
            {colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, 1});
    }

private:
    int order;
    Rgba colour;
    RectInt area;
};

TEST_F(Renderer2DTest, SortingLayersDrawInTheirOrderWhateverTheZ)
{
    // A staircase, created from the top layer down and with z favouring the lower layers: in each overlap
    // the higher layer must still be in front.
    const std::vector<std::pair<std::string, Rgba>> layers = {
        {"Background", Red}, {"Default", Green}, {"Cards", Blue}, {"CardsMoving", White}};
    for (int i = static_cast<int>(layers.size()) - 1; i >= 0; --i)
        Add(layers[static_cast<size_t>(i)].second, {-0.6f + 0.4f * static_cast<float>(i), 0, 10.0f - 5.0f * static_cast<float>(i)},
            layers[static_cast<size_t>(i)].first);
    Draw();
    for (size_t i = 0; i + 1 < layers.size(); ++i) {
        SCOPED_TRACE(layers[i].first + " under " + layers[i + 1].first);
        const int overlapX = static_cast<int>(100 + (-0.6f + 0.4f * static_cast<float>(i) + 0.25f) * 100);
        EXPECT_EQ(Pixel(overlapX, 100), layers[i + 1].second);
    }
}

TEST_F(Renderer2DTest, InsideALayerOrderThenSmallerZThenCreationDecide)
{
    struct Case {
        const char* name;
        int firstOrder;
        float firstZ;
        int secondOrder;
        float secondZ;
        bool firstInFront;
    };
    const Case cases[] = {
        {"higher order in front though farther", 1, 5, 0, -5, true},
        {"smaller z in front, created first", 0, -1, 0, 1, true},
        {"smaller z in front, created second", 0, 1, 0, -1, false},
        {"equal places: the later one on top", 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteRenderer* first = Add(Red, {-0.1f, 0, c.firstZ}, "Cards", c.firstOrder);
        SpriteRenderer* second = Add(Green, {0.1f, 0, c.secondZ}, "Cards", c.secondOrder);
        Draw();
        EXPECT_EQ(Pixel(100, 100), c.firstInFront ? Red : Green);
        GameObject::DestroyImmediate(&first->Owner());
        GameObject::DestroyImmediate(&second->Owner());
    }
}

TEST_F(Renderer2DTest, DepthIsTheWorldZThroughParents)
{
    GameObject* pile = GameObject::Create("Pile");
    pile->GetTransform().SetLocalPosition({0, 0, -2});
    SpriteRenderer* onPile = Add(Red, {-0.1f, 0, 1}); // world z -1
    onPile->GetTransform().SetParent(&pile->GetTransform(), false);
    Add(Green, {0.1f, 0, 0});
    Draw();
    EXPECT_EQ(Pixel(100, 100), Red);
}

TEST_F(Renderer2DTest, ObjectsThatSurviveSceneLoadsAreDrawn)
{
    SpriteRenderer* kept = Add(Red, {0, 0, 0});
    GameObject::DontDestroyOnLoad(&kept->Owner());
    Draw();
    EXPECT_EQ(Pixel(100, 100), Red);
}

TEST_F(Renderer2DTest, OverlaysWithNegativeOrderAreBehindTheWorldOthersInFront)
{
    RectangleOverlay behind(-1, Blue, {0, 0, 200, 200});
    RectangleOverlay front(0, White, {0, 90, 200, 20});
    RectangleOverlay frontLater(0, Green, {0, 95, 200, 10}); // same order, added later: over the other
    Renderer2D::AddOverlay(&frontLater);
    Renderer2D::AddOverlay(&behind);
    Renderer2D::AddOverlay(&front);
    Renderer2D::RemoveOverlay(&frontLater);
    Renderer2D::AddOverlay(&frontLater);
    Add(Red, {0, 0, 0});
    Draw();
    EXPECT_EQ(Pixel(5, 5), Blue);
    EXPECT_EQ(Pixel(100, 75), Red);
    EXPECT_EQ(Pixel(100, 92), White);
    EXPECT_EQ(Pixel(100, 100), Green);
    Renderer2D::RemoveOverlay(&behind);
    Renderer2D::RemoveOverlay(&front);
    Renderer2D::RemoveOverlay(&frontLater);
}

TEST_F(Renderer2DTest, DrawsAFrameOnlyWhenSomethingVisibleChanged)
{
    RenderDevice& device = window->Device();
    SpriteRenderer* sprite = Add(Red, {0, 0, 0});
    EXPECT_TRUE(Renderer2D::RenderFrame(device)) << "the first frame";
    EXPECT_FALSE(Renderer2D::RenderFrame(device)) << "nothing changed";

    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"moved", [&] { sprite->GetTransform().SetLocalPosition({0.1f, 0, 0}); }},
        {"turned", [&] { sprite->GetTransform().SetLocalRotation(10); }},
        {"narrowed", [&] { sprite->GetTransform().SetLocalScale({0.3f, 0.6f, 1}); }},
        {"faded", [&] { sprite->SetColor(Color::White().WithAlpha(0.5f)); }},
        {"another sprite", [&] { sprite->SetSprite(SolidSprite(Green)); }},
        {"mirrored", [&] { sprite->SetFlipX(true); }},
        {"hidden", [&] { sprite->SetEnabled(false); }},
        {"shown", [&] { sprite->SetEnabled(true); }},
        {"camera moved", [&] { camera->GetTransform().SetLocalPosition({0.2f, 0, 0}); }},
        {"camera zoomed", [&] { camera->SetOrthographicSize(2); }},
        {"background", [&] { camera->SetBackgroundColor(Color::White()); }},
        {"redraw asked", [&] { Renderer2D::RequestRedraw(); }},
        {"window resized", [&] { window->SetSize(240, 200); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.apply();
        EXPECT_TRUE(Renderer2D::RenderFrame(device));
        EXPECT_FALSE(Renderer2D::RenderFrame(device));
    }
    // A change in z alone reorders nothing here, and the picture stays the same.
    sprite->GetTransform().SetLocalPosition({0.1f, 0, 3});
    EXPECT_FALSE(Renderer2D::RenderFrame(device));
    EXPECT_FALSE(Renderer2D::LastFrameChanged());
}

TEST_F(Renderer2DTest, CompareOnlyTellsAChangeWithoutDrawingIt)
{
    RenderDevice& device = window->Device();
    ASSERT_TRUE(Renderer2D::RenderFrame(device));
    Add(Red, {0, 0, 0});
    EXPECT_TRUE(Renderer2D::RenderFrame(device, Renderer2D::Output::CompareOnly));
    EXPECT_TRUE(Renderer2D::LastFrameChanged());
    pixels = device.ReadPixels();
    EXPECT_EQ(Pixel(100, 100), Black) << "nothing was drawn";
    EXPECT_FALSE(Renderer2D::RenderFrame(device, Renderer2D::Output::CompareOnly));
}

} // namespace
