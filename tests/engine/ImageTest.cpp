#include "engine/ui/Image.h"

#include "support/UiScene.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using namespace testing_support;

namespace {

// A 30 x 30 picture: a red frame 10 texels wide around a green middle.
std::shared_ptr<Sprite> FramedSprite()
{
    constexpr int size = 30;
    std::vector<uint8_t> texels(size * size * 4, 255);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const bool frame = x < 10 || y < 10 || x >= 20 || y >= 20;
            uint8_t* t = &texels[static_cast<size_t>((y * size + x) * 4)];
            t[0] = frame ? 255 : 0;
            t[1] = frame ? 0 : 255;
            t[2] = 0;
        }
    }
    auto texture = std::make_shared<Texture>(Texture::FromPixels(size, size, texels, "Framed"));
    return Sprite::Create(texture, {0, 0, size, size});
}

class ImageTest : public UiScene {
protected:
    Image* MakeFramed(Vec2 corner, Vec2 size)
    {
        Image* image = MakeImage(&MakeCanvas("Canvas")->Owner(), "Image", corner, size, White);
        image->SetSprite(FramedSprite());
        return image;
    }
};

} // namespace

TEST_F(ImageTest, NineSliceKeepsTheBordersAndStretchesTheMiddle)
{
    Image* image = MakeFramed({25, 50}, {150, 100});
    image->SetBorders({10, 10, 10, 10});
    Draw();
    EXPECT_EQ(PixelAtScreen({30.5f, 55.5f}), Red) << "corner";
    EXPECT_EQ(PixelAtScreen({100.5f, 55.5f}), Red) << "bottom edge, stretched along";
    EXPECT_EQ(PixelAtScreen({100.5f, 144.5f}), Red) << "top edge";
    EXPECT_EQ(PixelAtScreen({40.5f, 100.5f}), Green) << "15 in from the left is past the 10-unit border";
    EXPECT_EQ(PixelAtScreen({160.5f, 100.5f}), Green);
    EXPECT_EQ(PixelAtScreen({100.5f, 100.5f}), Green) << "middle";
    EXPECT_EQ(PixelAtScreen({20.5f, 100.5f}), Black) << "outside";
}

TEST_F(ImageTest, NineSliceLeavesNoSeamsAtFractionalPlaces)
{
    Image* image = MakeFramed({10.3f, 10.7f}, {150.6f, 100.2f});
    image->SetBorders({10, 10, 10, 10});
    image->SetBorderScale(1.37f);
    Draw();
    for (int x = 12; x < 159; ++x)
        ASSERT_NE(PixelAtScreen({static_cast<float>(x) + 0.5f, 60.5f}), Black) << "a gap at x " << x;
    for (int y = 12; y < 109; ++y)
        ASSERT_NE(PixelAtScreen({80.5f, static_cast<float>(y) + 0.5f}), Black) << "a gap at y " << y;
}

TEST_F(ImageTest, SimpleStretchesTheWholePicture)
{
    Image* image = MakeFramed({25, 50}, {150, 100});
    Draw();
    // The frame is a third of the picture: 50 units of the 150.
    EXPECT_EQ(PixelAtScreen({40.5f, 100.5f}), Red);
    EXPECT_EQ(PixelAtScreen({100.5f, 100.5f}), Green);
    image->SetBorderScale(2); // no effect without slicing
    Draw();
    EXPECT_EQ(PixelAtScreen({40.5f, 100.5f}), Red);
}

TEST_F(ImageTest, BorderScaleWidensTheBorders)
{
    Image* image = MakeFramed({25, 50}, {150, 100});
    image->SetBorders({10, 10, 10, 10});
    image->SetBorderScale(2);
    Draw();
    EXPECT_EQ(PixelAtScreen({40.5f, 100.5f}), Red) << "20 units of border now";
    EXPECT_EQ(PixelAtScreen({50.5f, 100.5f}), Green);
}

TEST_F(ImageTest, BordersShrinkToFitASmallRectangle)
{
    Image* image = MakeFramed({50, 50}, {10, 100});
    image->SetBorders({10, 10, 10, 10});
    Draw();
    // 20 units of left and right border in 10 units: each takes 5, nothing is left for the middle.
    EXPECT_EQ(PixelAtScreen({52.5f, 100.5f}), Red);
    EXPECT_EQ(PixelAtScreen({57.5f, 100.5f}), Red);
    EXPECT_EQ(PixelAtScreen({61.5f, 100.5f}), Black);
}

TEST_F(ImageTest, PreserveAspectFitsThePictureInside)
{
    Image* image = MakeFramed({0, 50}, {200, 100});
    image->SetPreserveAspect(true);
    Draw();
    EXPECT_EQ(PixelAtScreen({30.5f, 100.5f}), Black) << "a square picture in a wide rectangle leaves the sides";
    EXPECT_EQ(PixelAtScreen({60.5f, 100.5f}), Red);
    EXPECT_EQ(PixelAtScreen({100.5f, 100.5f}), Green);
}

TEST_F(ImageTest, WithoutASpriteItIsAPlainColouredRectangle)
{
    Image* image = MakeImage(&MakeCanvas("Canvas")->Owner(), "Plain", {10, 10}, {50, 50}, Blue);
    Draw();
    EXPECT_EQ(PixelAtScreen({30.5f, 30.5f}), Blue);
    image->SetTint({1, 1, 1, 0});
    Draw();
    EXPECT_EQ(PixelAtScreen({30.5f, 30.5f}), Black) << "the tint multiplies the alpha too";
}
