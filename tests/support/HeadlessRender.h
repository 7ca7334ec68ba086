#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/Window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <vector>

namespace testing_support {

// One texel or pixel, 8 bits a channel.
struct Rgba {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    bool operator==(const Rgba&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Rgba& c)
    {
        return out << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
    }
};

inline constexpr Rgba Red{255, 0, 0, 255};
inline constexpr Rgba Green{0, 255, 0, 255};
inline constexpr Rgba Blue{0, 0, 255, 255};
inline constexpr Rgba White{255, 255, 255, 255};
inline constexpr Rgba Black{0, 0, 0, 255};

// A texture of one colour.
inline std::shared_ptr<engine::Texture> SolidTexture(Rgba color, int width, int height, std::string name = "Solid")
{
    std::vector<uint8_t> texels(static_cast<size_t>(width * height) * 4);
    for (size_t i = 0; i < texels.size(); i += 4) {
        texels[i] = color.r;
        texels[i + 1] = color.g;
        texels[i + 2] = color.b;
        texels[i + 3] = color.a;
    }
    return std::make_shared<engine::Texture>(engine::Texture::FromPixels(width, height, texels, std::move(name)));
}

inline Rgba PixelAt(const SDL_Surface& surface, int x, int y)
{
    const auto* row = static_cast<const uint8_t*>(surface.pixels) + static_cast<ptrdiff_t>(y) * surface.pitch;
    const uint8_t* p = row + x * 4; // RGBA32
    return {p[0], p[1], p[2], p[3]};
}

// A headless window (dummy video driver, software renderer) of the given size with a main camera at the
// origin, on a black background. Unit is the number of pixels per world unit: the camera's size follows.
// Pixel coordinates of Pixel() are the window's: origin top-left.
class HeadlessScene : public ::testing::Test {
protected:
    static constexpr int Width = 200;
    static constexpr int Height = 200;
    static constexpr float PixelsPerUnit = 100;

    void SetUp() override
    {
        window = std::make_unique<engine::Window>(engine::Window::Settings{"test", Width, Height, true});
        engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(static_cast<float>(Height) / PixelsPerUnit / 2);
        camera->SetBackgroundColor(engine::Color::Black());
    }

    void TearDown() override
    {
        engine::SceneManager::Shutdown();
        engine::Renderer2D::Reset();
        window.reset();
    }

    // Draws the current state and keeps its pixels.
    void Draw()
    {
        engine::Renderer2D::DrawNow(window->Device());
        pixels = window->Device().ReadPixels();
        ASSERT_TRUE(pixels);
    }

    Rgba Pixel(int x, int y) const { return PixelAt(*pixels, x, y); }

    // A sprite of one colour, width x height texels, at 100 texels per unit, pivot at its centre.
    std::shared_ptr<engine::Sprite> SolidSprite(Rgba color, int width = 100, int height = 100,
        engine::Vec2 pivot = {0.5f, 0.5f})
    {
        return engine::Sprite::Create(SolidTexture(color, width, height), {0, 0, width, height}, pivot, PixelsPerUnit);
    }

    std::unique_ptr<engine::Window> window;
    engine::Camera* camera = nullptr;
    engine::SurfacePtr pixels;
};

} // namespace testing_support
