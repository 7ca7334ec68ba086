#include "engine/render/ImageLoader.h"

#include "engine/core/Resources.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Window.h"
#include "support/HeadlessRender.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace engine;
using namespace testing_support;

namespace {

class ImageLoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Resources::SetRoot(folder.Path());
        ImageLoader::RegisterResourceLoaders();
    }
    void TearDown() override { Resources::Reset(); }

    // A 30 x 20 PNG, green, at the resource path.
    void WritePicture(const std::string& path)
    {
        std::filesystem::create_directories((folder / path).parent_path());
        SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 30, 20, 32, SDL_PIXELFORMAT_RGBA32));
        SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 0, 255, 0, 255));
        ASSERT_TRUE(SaveSurfacePng(*surface, folder / (path + ".png")));
    }

    Window window{Window::Settings{"test", 32, 32, true}};
    TempFolder folder;
};

TEST_F(ImageLoaderTest, APictureLoadsAsASpriteCentredAtAHundredPixelsPerUnit)
{
    WritePicture("CardBacks/Blue");
    const std::shared_ptr<Sprite> sprite = Resources::Load<Sprite>("CardBacks/Blue");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Name(), "Blue");
    EXPECT_EQ(sprite->Pivot(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(sprite->PixelsPerUnit(), 100);
    EXPECT_EQ(sprite->Rect(), (RectInt{0, 0, 30, 20}));
    EXPECT_FLOAT_EQ(sprite->Size().x, 0.3f);

    const std::shared_ptr<Texture> texture = Resources::Load<Texture>("CardBacks/Blue");
    EXPECT_EQ(sprite->Texture(), texture) << "the sprite shares the cached texture";
    EXPECT_EQ(texture->Name(), "Blue");
    EXPECT_EQ(Resources::Load<Sprite>("CardBacks/Blue"), sprite) << "cached";
}

TEST_F(ImageLoaderTest, ThePixelsAreThePictures)
{
    WritePicture("Green");
    const std::shared_ptr<Texture> texture = Resources::Load<Texture>("Green");
    ASSERT_TRUE(texture);
    SDL_SetTextureBlendMode(texture->Handle(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(window.Device().Handle(), texture->Handle(), nullptr, nullptr);
    SurfacePtr pixels = window.Device().ReadPixels();
    EXPECT_EQ(PixelAt(*pixels, 16, 16), Green);
}

TEST_F(ImageLoaderTest, MissingOrBrokenPicturesGiveNothing)
{
    LogCapture log;
    EXPECT_EQ(Resources::Load<Sprite>("Nowhere"), nullptr);
    std::ofstream(folder / "Broken.png") << "not a picture";
    EXPECT_EQ(Resources::Load<Texture>("Broken"), nullptr);
    EXPECT_EQ(Resources::Load<Sprite>("Broken"), nullptr);
    EXPECT_TRUE(log.HasErrorContaining("Could not read the picture"));
}

TEST_F(ImageLoaderTest, AMissingOrEmptyPictureIsLoggedOnceWithItsPath)
{
    std::filesystem::create_directories(folder / "Backgrounds/Felt");
    std::ofstream(folder / "Backgrounds/Felt/Felt.png"); // 0 bytes
    LogCapture log;
    for (int frame = 0; frame < 3; ++frame) // asked for again and again, as a frame's drawing might
        for (const char* path : {"UI/PanelWindow", "Backgrounds/Felt/Felt"}) {
            EXPECT_EQ(Resources::Load<Sprite>(path), nullptr) << path;
            EXPECT_EQ(Resources::Load<Texture>(path), nullptr) << path;
        }
    ASSERT_EQ(log.errors.size(), 2u) << ::testing::PrintToString(log.errors);
    EXPECT_NE(log.errors[0].find((folder / "UI/PanelWindow").string()), std::string::npos) << log.errors[0];
    EXPECT_NE(log.errors[1].find((folder / "Backgrounds/Felt/Felt.png").string()), std::string::npos) << log.errors[1];
}

TEST_F(ImageLoaderTest, UnusedPicturesCanBeUnloaded)
{
    WritePicture("Face");
    std::shared_ptr<Sprite> sprite = Resources::Load<Sprite>("Face");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 0) << "still held";
    sprite.reset();
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 2) << "the sprite, then its texture";
}

// The packer takes a picture's size before reading it: a PNG's header says it, anything else says nothing.
TEST_F(ImageLoaderTest, APngsSizeIsReadFromItsHeader)
{
    WritePicture("Sized");
    const std::optional<TexturePacker::Size> size = ImageLoader::ReadSize(folder / "Sized.png");
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 30);
    EXPECT_EQ(size->height, 20);

    std::ofstream(folder / "Text.png") << "not a picture at all, but long enough";
    std::ofstream(folder / "Short.png") << "\x89PNG";
    for (const char* file : {"Text.png", "Short.png", "Missing.png"}) {
        SCOPED_TRACE(file);
        EXPECT_FALSE(ImageLoader::ReadSize(folder / file));
    }
}

} // namespace
