#include "engine/core/Resources.h"

#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

using namespace engine;

namespace {

struct FakeTexture {
    std::string name;
    std::string bytes;
};

// What the drawing code's sprite loader does: take the texture at the same path, and give a sprite loaded
// by path its pivot in the middle and 100 pixels per unit.
struct FakeSprite {
    std::shared_ptr<FakeTexture> texture;
    float pivotX = 0;
    float pivotY = 0;
    float pixelsPerUnit = 0;
};

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Resources::Reset();
        Resources::SetRoot(folder.Path());
        Resources::RegisterLoader<FakeTexture>({".png"}, [this](const ResourceFile& file) {
            ++textureLoads;
            std::ifstream in(file.file);
            std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            return bytes == "broken" ? nullptr : std::make_shared<FakeTexture>(FakeTexture{file.name, bytes});
        });
        Resources::RegisterLoader<FakeSprite>({".png"}, [](const ResourceFile& file) -> std::shared_ptr<FakeSprite> {
            auto texture = Resources::Load<FakeTexture>(file.path);
            if (!texture)
                return nullptr;
            return std::make_shared<FakeSprite>(FakeSprite{texture, 0.5f, 0.5f, 100});
        });
    }
    void TearDown() override { Resources::Reset(); }

    void Write(const std::string& relative, const std::string& text)
    {
        const auto path = folder / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    testing_support::TempFolder folder;
    int textureLoads = 0;
};

} // namespace

TEST_F(ResourcesTest, TextAssetsAreFoundWithoutExtensionJsonFirst)
{
    Write("Configs/DailyBonusConfig.json", R"({"Days":[1,2]})");
    Write("Configs/DailyBonusConfig.txt", "plain");
    Write("Notes/Readme.txt", "hello");
    EXPECT_EQ(Resources::LoadText("Configs/DailyBonusConfig"), R"({"Days":[1,2]})");
    EXPECT_EQ(Resources::LoadText("Notes/Readme"), "hello");
    EXPECT_EQ(Resources::LoadText("Notes/Missing"), std::nullopt);
    EXPECT_EQ(Resources::LoadText("Notes/Readme.txt"), std::nullopt) << "paths carry no extension";
    const std::optional<Json> json = Resources::LoadJson("Configs/DailyBonusConfig");
    ASSERT_TRUE(json);
    EXPECT_EQ((*json)["Days"][1], 2);
    EXPECT_EQ(Resources::Load<TextAsset>("Notes/Readme")->name, "Readme");
}

TEST_F(ResourcesTest, TextThatIsNotJsonIsLoggedAndGivesNone)
{
    testing_support::LogCapture log;
    Write("GameConfig.json", "{\"DropRange\": ");
    EXPECT_EQ(Resources::LoadJson("GameConfig"), std::nullopt);
    EXPECT_TRUE(log.HasErrorContaining("GameConfig"));
}

TEST_F(ResourcesTest, AssetsAreLoadedOncePerTypeAndPath)
{
    Write("CardBacks/Blue.png", "blue pixels");
    auto first = Resources::Load<FakeTexture>("CardBacks/Blue");
    auto second = Resources::Load<FakeTexture>("CardBacks/Blue");
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->name, "Blue");
    EXPECT_EQ(first->bytes, "blue pixels");
    EXPECT_EQ(textureLoads, 1);

    auto sprite = Resources::Load<FakeSprite>("CardBacks/Blue");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture, first) << "the sprite shares the cached texture";
    EXPECT_EQ(sprite->pivotX, 0.5f);
    EXPECT_EQ(sprite->pivotY, 0.5f);
    EXPECT_EQ(sprite->pixelsPerUnit, 100);
    EXPECT_EQ(textureLoads, 1);
}

TEST_F(ResourcesTest, FailedLoadsAreNotCached)
{
    Write("CardBlob.png", "broken");
    EXPECT_EQ(Resources::Load<FakeTexture>("CardBlob"), nullptr);
    Write("CardBlob.png", "fixed");
    auto texture = Resources::Load<FakeTexture>("CardBlob");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->bytes, "fixed");
}

TEST_F(ResourcesTest, ARequiredAssetThatCannotBeLoadedIsReportedOnceAndNotLookedForAgain)
{
    // Pictures, as the drawing code registers them: a missing one is an error.
    Resources::RegisterLoader<FakeTexture>(
        {".png"},
        [this](const ResourceFile& file) -> std::shared_ptr<FakeTexture> {
            ++textureLoads;
            std::ifstream in(file.file);
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (bytes == "garbled")
                throw std::runtime_error("garbled bytes");
            return bytes.empty() ? nullptr : std::make_shared<FakeTexture>(FakeTexture{file.name, bytes});
        },
        Resources::Presence::Required);
    Resources::RegisterLoader<FakeSprite>(
        {".png"},
        [](const ResourceFile& file) -> std::shared_ptr<FakeSprite> {
            auto texture = Resources::Load<FakeTexture>(file.path);
            return texture ? std::make_shared<FakeSprite>(FakeSprite{texture, 0.5f, 0.5f, 100}) : nullptr;
        },
        Resources::Presence::Required);
    Write("Backgrounds/Felt/Felt.png", "");  // the loader says nothing: a real one logs why
    Write("Effects/Spark.png", "garbled");   // the loader throws: Resources logs its reason
    Write("CardBlob.png", "blob");

    testing_support::LogCapture log;
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        for (const char* path : {"UI/PanelWindow", "Backgrounds/Felt/Felt", "Effects/Spark"}) {
            EXPECT_EQ(Resources::Load<FakeSprite>(path), nullptr) << path;
            EXPECT_EQ(Resources::Load<FakeTexture>(path), nullptr) << path;
        }
        EXPECT_TRUE(Resources::Load<FakeSprite>("CardBlob"));
    }
    EXPECT_EQ(textureLoads, 3) << "each file read once: the two that fail and the blob";
    ASSERT_EQ(log.errors.size(), 2u) << ::testing::PrintToString(log.errors);
    EXPECT_TRUE(log.errors[0].starts_with("Resources: 'UI/PanelWindow' is missing")) << log.errors[0];
    EXPECT_NE(log.errors[0].find((folder / "UI/PanelWindow").string()), std::string::npos) << log.errors[0];
    EXPECT_NE(log.errors[0].find(".png"), std::string::npos) << log.errors[0];
    const std::string thrown = (folder / "Effects/Spark.png").string() + "' failed: garbled bytes";
    EXPECT_NE(log.errors[1].find(thrown), std::string::npos) << log.errors[1];

    // Another resources folder is looked in afresh.
    testing_support::TempFolder other;
    std::filesystem::create_directories(other / "UI");
    std::ofstream(other / "UI/PanelWindow.png") << "window";
    Resources::SetRoot(other.Path());
    EXPECT_TRUE(Resources::Load<FakeSprite>("UI/PanelWindow"));
    EXPECT_EQ(Resources::Load<FakeTexture>("Effects/Spark"), nullptr);
    ASSERT_EQ(log.errors.size(), 3u) << ::testing::PrintToString(log.errors);
    EXPECT_TRUE(log.errors[2].starts_with("Resources: 'Effects/Spark' is missing")) << log.errors[2];
}

TEST_F(ResourcesTest, AnOptionalAssetWithoutFileIsNoError)
{
    testing_support::LogCapture log;
    EXPECT_EQ(Resources::LoadText("Localization/xx/localization"), std::nullopt);
    EXPECT_EQ(Resources::Load<FakeTexture>("Nowhere"), nullptr);
    EXPECT_TRUE(log.errors.empty()) << ::testing::PrintToString(log.errors);
}

TEST_F(ResourcesTest, UnloadUnusedAssetsDropsWhatNothingHoldsIncludingWhatOnlyDroppedAssetsHeld)
{
    Write("CardFaces/Classic/KH.png", "king");
    Write("CardFaces/Classic/QH.png", "queen");
    Write("CardBacks/Red.png", "red");
    auto held = Resources::Load<FakeTexture>("CardFaces/Classic/KH");
    Resources::Load<FakeTexture>("CardFaces/Classic/QH");
    Resources::Load<FakeSprite>("CardBacks/Red"); // holds the texture "CardBacks/Red"
    EXPECT_EQ(Resources::CachedCount(), 4);
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 3) << "the queen, the red sprite and then its texture";
    EXPECT_EQ(Resources::CachedCount(), 1);
    EXPECT_EQ(Resources::Load<FakeTexture>("CardFaces/Classic/KH"), held);
    const int loadsBefore = textureLoads;
    Resources::Load<FakeTexture>("CardFaces/Classic/QH");
    EXPECT_EQ(textureLoads, loadsBefore + 1) << "a dropped asset is read again";
}

TEST_F(ResourcesTest, PathsOutsideTheFolderLoadNothing)
{
    testing_support::LogCapture log;
    // Every one of these names an existing text file, if the path were taken as it stands.
    Write("Inside.txt", "in");
    Write("Configs/Inside.txt", "in");
    const std::string outside = folder.Path().filename().string() + "-outside";
    const std::filesystem::path outsideFile = folder.Path().parent_path() / (outside + ".txt");
    std::ofstream(outsideFile) << "secret";
    const std::string absolute = (folder / "Inside").string();
    for (const std::string& path : {"../" + outside, absolute, std::string("Configs/../Inside"), std::string("./Inside"),
             std::string("Configs//Inside"), std::string()}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Resources::LoadText(path), std::nullopt);
    }
    EXPECT_TRUE(log.HasErrorContaining("../" + outside));
    EXPECT_EQ(Resources::LoadText("Configs/Inside"), "in");
    std::filesystem::remove(outsideFile);
}

TEST_F(ResourcesTest, TypeWithoutLoaderIsAnErrorAndResetKeepsTheTextLoader)
{
    testing_support::LogCapture log;
    struct Unknown {};
    Write("Thing.txt", "x");
    EXPECT_EQ(Resources::Load<Unknown>("Thing"), nullptr);
    EXPECT_TRUE(log.HasErrorContaining("no loader"));
    Resources::Reset();
    Resources::SetRoot(folder.Path());
    EXPECT_FALSE(Resources::HasLoader<FakeTexture>());
    EXPECT_TRUE(Resources::HasLoader<TextAsset>());
    EXPECT_EQ(Resources::LoadText("Thing"), "x");
}
