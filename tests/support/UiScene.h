#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/HeadlessRender.h"

#include <string>

namespace testing_support {

// A headless scene (see HeadlessScene) with helpers to build UI: canvases without a reference resolution,
// so a UI unit is a pixel and UI coordinates are screen pixels (origin bottom-left).
class UiScene : public HeadlessScene {
protected:
    void SetUp() override
    {
        HeadlessScene::SetUp();
        engine::EventSystem::Reset();
        engine::Input::Reset();
    }

    void TearDown() override
    {
        engine::EventSystem::Reset();
        engine::Input::Reset();
        HeadlessScene::TearDown();
    }

    engine::Canvas* MakeCanvas(const std::string& name, int sortOrder = 0)
    {
        auto* canvas = engine::GameObject::Create(name)->AddComponent<engine::Canvas>();
        canvas->SetSortOrder(sortOrder);
        return canvas;
    }

    // An object under parent whose rectangle has its bottom-left corner at `corner` of the parent's and
    // the given size (anchors and pivot at the bottom-left).
    static engine::RectTransform* MakeRect(engine::GameObject* parent, const std::string& name, engine::Vec2 corner,
        engine::Vec2 size)
    {
        auto* rect = engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(corner);
        return rect;
    }

    // A plain coloured image filling such a rectangle.
    static engine::Image* MakeImage(engine::GameObject* parent, const std::string& name, engine::Vec2 corner,
        engine::Vec2 size, Rgba color)
    {
        auto* image = MakeRect(parent, name, corner, size)->Owner().AddComponent<engine::Image>();
        image->SetColor({color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f});
        return image;
    }

    // Window pixel (origin top-left) of a screen point (origin bottom-left).
    Rgba PixelAtScreen(engine::Vec2 screen) const
    {
        return Pixel(static_cast<int>(screen.x), Height - 1 - static_cast<int>(screen.y));
    }
};

} // namespace testing_support
