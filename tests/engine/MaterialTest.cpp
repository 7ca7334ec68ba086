#include "engine/render/Material.h"

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "support/HeadlessRender.h"

using namespace engine;
using namespace testing_support;

namespace {

TEST(MaterialTest, FloatsAreNamedAndStartAtTheShadersDefaults)
{
    Material plain;
    EXPECT_EQ(plain.Shader(), "Sprite");
    EXPECT_FALSE(plain.HasFloat("_PivotX"));
    EXPECT_EQ(plain.GetFloat("_PivotX"), 0);
    plain.SetFloat("_Glow", 0.25f);
    EXPECT_TRUE(plain.HasFloat("_Glow"));
    EXPECT_EQ(plain.GetFloat("_Glow"), 0.25f);

    Material window(std::string(Material::PivotWindowShader));
    EXPECT_EQ(window.GetFloat("_PivotX"), 0.5f);
    EXPECT_EQ(window.GetFloat("_PivotY"), 0.5f);
    window.SetFloat("_PivotX", 0.1f);
    EXPECT_EQ(window.GetFloat("_PivotX"), 0.1f);
}

TEST(MaterialTest, ThePivotSlidesTheWindowAcrossThePicture)
{
    Material material(std::string(Material::PivotWindowShader));
    material.SetFloat("_WindowWidth", 0.5f);
    material.SetFloat("_WindowHeight", 0.8f);
    const RectInt picture{10, 20, 200, 100};
    struct Case {
        float pivotX;
        float pivotY;
        Rect visible; // texels, rows from the top
    };
    const Case cases[] = {
        {0.5f, 0.5f, {60, 30, 100, 80}},
        {0, 0, {10, 40, 100, 80}},  // the left and bottom edges
        {1, 1, {110, 20, 100, 80}}, // the right and top edges
        {-3, 7, {10, 20, 100, 80}}, // out of range: held at the edges
    };
    for (const Case& c : cases) {
        material.SetFloat("_PivotX", c.pivotX);
        material.SetFloat("_PivotY", c.pivotY);
        EXPECT_EQ(material.VisibleTexels(picture), c.visible) << c.pivotX << ", " << c.pivotY;
    }
    EXPECT_EQ(Material().VisibleTexels(picture), (Rect{10, 20, 200, 100}));
}

class MaterialDrawingTest : public HeadlessScene {};

TEST_F(MaterialDrawingTest, APictureShowsTheWindowItsPivotChooses)
{
    // Left half red, right half blue; a window half as wide, stretched over the whole sprite.
    std::vector<uint8_t> texels(100 * 100 * 4);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            uint8_t* t = &texels[static_cast<size_t>((y * 100 + x) * 4)];
            t[0] = x < 50 ? 255 : 0;
            t[2] = x < 50 ? 0 : 255;
            t[3] = 255;
        }
    auto texture = std::make_shared<Texture>(Texture::FromPixels(100, 100, texels, "Halves"));
    auto* renderer = GameObject::Create("Background")->AddComponent<SpriteRenderer>();
    renderer->SetSprite(Sprite::FromTexture(texture));
    auto material = std::make_shared<Material>(std::string(Material::PivotWindowShader));
    material->SetFloat("_WindowWidth", 0.5f);
    material->SetFloat("_WindowHeight", 1);
    renderer->SetMaterial(material);

    material->SetFloat("_PivotX", 0);
    Draw();
    EXPECT_EQ(Pixel(55, 100), Red);
    EXPECT_EQ(Pixel(145, 100), Red);

    material->SetFloat("_PivotX", 1);
    Draw();
    EXPECT_EQ(Pixel(55, 100), Blue);
    EXPECT_EQ(Pixel(145, 100), Blue);

    material->SetFloat("_PivotX", 0.5f);
    Draw();
    EXPECT_EQ(Pixel(60, 100), Red);
    EXPECT_EQ(Pixel(140, 100), Blue);
}

} // namespace
