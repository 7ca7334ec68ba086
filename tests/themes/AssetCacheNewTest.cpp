#include "support/HeadlessRender.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include "logic/CardHelper.h"
#include "themes/AssetCacheNew.h"

#include "engine/core/Resources.h"
#include "engine/render/RenderDevice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using klondike::AssetCacheNew;
using klondike::Card;
using klondike::CardHelper;

// Resources made of empty files: the texture loader counts what it is asked for and makes a small picture
// of one colour per file, named after it, so the cache's loading and packing can be watched.
class AssetCacheNewTest : public testing_support::HeadlessScene {
protected:
    void SetUp() override
    {
        HeadlessScene::SetUp();
        AssetCacheNew::Reset();
        engine::Resources::Reset();
        engine::Resources::SetRoot(folder.Path());
        engine::Resources::RegisterLoader<engine::Texture>({".png"}, [this](const engine::ResourceFile& file) {
            ++loads[file.path];
            return testing_support::SolidTexture(testing_support::Red, 20, 28, file.name);
        });
        engine::Resources::RegisterLoader<engine::Sprite>({".png"}, [](const engine::ResourceFile& file) {
            return engine::Sprite::FromTexture(engine::Resources::Load<engine::Texture>(file.path));
        });
        for (const char* faces : {"Plain", "Fancy"})
            for (CardSuit suit : CardHelper::AllSuits())
                for (CardRank rank : CardHelper::AllRanks())
                    Touch(std::string("CardFaces/") + faces + "/" + CardHelper::ToShortName(Card(rank, suit)));
        Touch("CardBacks/Blue");
        Touch("CardBacks/Red");
        Touch("CardBlob");
    }

    void TearDown() override
    {
        AssetCacheNew::Reset();
        engine::Resources::Reset();
        HeadlessScene::TearDown();
    }

    // A real PNG of one colour at the resource path, in place of the empty file.
    void WritePicture(const std::string& path, testing_support::Rgba colour) const
    {
        const std::filesystem::path file = folder.Path() / (path + ".png");
        std::filesystem::create_directories(file.parent_path());
        engine::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 20, 28, 32, SDL_PIXELFORMAT_RGBA32));
        SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, colour.r, colour.g, colour.b, colour.a));
        ASSERT_TRUE(engine::SaveSurfacePng(*surface, file));
    }

    void Touch(const std::string& path)
    {
        const std::filesystem::path file = folder.Path() / (path + ".png");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "";
    }

    int LoadsUnder(const std::string& prefix) const
    {
        int count = 0;
        for (const auto& [path, times] : loads)
            if (path.rfind(prefix, 0) == 0)
                count += times;
        return count;
    }

    static std::vector<std::shared_ptr<engine::Sprite>> AllFaces()
    {
        std::vector<std::shared_ptr<engine::Sprite>> faces;
        for (CardSuit suit : CardHelper::AllSuits())
            for (CardRank rank : CardHelper::AllRanks())
                faces.push_back(AssetCacheNew::GetCardFace(Card(rank, suit)));
        return faces;
    }

    using CardSuit = klondike::CardSuit;
    using CardRank = klondike::CardRank;

    testing_support::TempFolder folder;
    std::map<std::string, int> loads;
};

TEST_F(AssetCacheNewTest, BeforeTheFirstLoadThereIsNoArt)
{
    testing_support::LogCapture log;
    EXPECT_EQ(AssetCacheNew::GetCardBack(), nullptr);
    EXPECT_EQ(AssetCacheNew::GetBlobSprite(), nullptr);
    EXPECT_EQ(AssetCacheNew::GetCardFace(Card(CardRank::King, CardSuit::Hearts)), nullptr);
    EXPECT_TRUE(log.HasErrorContaining("No sprite for KH"));
}

TEST_F(AssetCacheNewTest, ALoadPacksTheFacesTheBackAndTheBlobIntoOneAtlas)
{
    AssetCacheNew::Load("Blue", "Plain");
    const std::shared_ptr<engine::Texture> atlas = AssetCacheNew::Atlas();
    ASSERT_TRUE(atlas);
    EXPECT_LE(atlas->Width(), AssetCacheNew::AtlasWidth);
    EXPECT_LE(atlas->Height(), AssetCacheNew::AtlasHeight);
    std::set<const engine::Sprite*> distinct;
    for (const auto& face : AllFaces()) {
        ASSERT_TRUE(face);
        EXPECT_EQ(face->Texture(), atlas);
        EXPECT_EQ(face->Pivot(), engine::Vec2(0.5f, 0.5f));
        EXPECT_EQ(face->PixelsPerUnit(), AssetCacheNew::PixelsPerUnit);
        distinct.insert(face.get());
    }
    EXPECT_EQ(distinct.size(), 52u);
    EXPECT_EQ(AssetCacheNew::GetCardFace(Card(CardRank::Ten, CardSuit::Clubs))->Name(), "TC");
    EXPECT_EQ(AssetCacheNew::GetCardBack()->Texture(), atlas);
    EXPECT_EQ(AssetCacheNew::GetCardBack()->Name(), "Blue");
    EXPECT_EQ(AssetCacheNew::GetBlobSprite()->Name(), "CardBlob");
    EXPECT_EQ(AssetCacheNew::GetBlobSprite()->Rect().width, 20);
}

TEST_F(AssetCacheNewTest, UnchangedNamesLoadNothingAndKeepTheSprites)
{
    AssetCacheNew::Load("Blue", "Plain");
    const std::shared_ptr<engine::Texture> atlas = AssetCacheNew::Atlas();
    const std::shared_ptr<engine::Sprite> king = AssetCacheNew::GetCardFace(Card(CardRank::King, CardSuit::Hearts));
    const std::shared_ptr<engine::Sprite> back = AssetCacheNew::GetCardBack();
    const std::map<std::string, int> before = loads;

    AssetCacheNew::Load("Blue", "Plain");
    EXPECT_EQ(loads, before);
    EXPECT_EQ(AssetCacheNew::Atlas(), atlas);
    EXPECT_EQ(AssetCacheNew::GetCardFace(Card(CardRank::King, CardSuit::Hearts)), king);
    EXPECT_EQ(AssetCacheNew::GetCardBack(), back);
}

TEST_F(AssetCacheNewTest, OncePackedTheSourcePicturesAreLetGo)
{
    AssetCacheNew::Load("Blue", "Plain");
    EXPECT_EQ(engine::Resources::CachedCount(), 1) << "only the blob stays";
    // Asked for again, a face is read anew: nothing kept it.
    (void)engine::Resources::Load<engine::Texture>("CardFaces/Plain/KH");
    EXPECT_EQ(loads["CardFaces/Plain/KH"], 2);
    EXPECT_TRUE(AssetCacheNew::GetCardFace(Card(CardRank::King, CardSuit::Hearts)));
}

TEST_F(AssetCacheNewTest, ANewBackRepacksEverything)
{
    AssetCacheNew::Load("Blue", "Plain");
    std::vector<std::weak_ptr<engine::Sprite>> oldFaces;
    for (const auto& face : AllFaces())
        oldFaces.push_back(face);
    const std::weak_ptr<engine::Texture> oldAtlas = AssetCacheNew::Atlas();

    AssetCacheNew::Load("Red", "Plain");
    EXPECT_EQ(LoadsUnder("CardFaces/Plain/"), 2 * 52) << "the unchanged faces are read again for the repack";
    EXPECT_EQ(loads["CardBacks/Red"], 1);
    EXPECT_EQ(loads["CardBlob"], 1);
    EXPECT_EQ(AssetCacheNew::GetCardBack()->Name(), "Red");
    // Every face is cut anew from the new atlas; the old sprites and atlas are gone with nobody holding them.
    for (const auto& face : AllFaces())
        EXPECT_EQ(face->Texture(), AssetCacheNew::Atlas());
    for (const auto& old : oldFaces)
        EXPECT_TRUE(old.expired());
    EXPECT_TRUE(oldAtlas.expired());
}

TEST_F(AssetCacheNewTest, ANewFaceSetLoadsItsFacesAndTheBackForTheRepack)
{
    AssetCacheNew::Load("Blue", "Plain");
    AssetCacheNew::Load("Blue", "Fancy");
    EXPECT_EQ(LoadsUnder("CardFaces/Fancy/"), 52);
    EXPECT_EQ(LoadsUnder("CardFaces/Plain/"), 52);
    EXPECT_EQ(loads["CardBacks/Blue"], 2);
    EXPECT_EQ(loads["CardBlob"], 1);
    EXPECT_EQ(AssetCacheNew::GetCardBack()->Name(), "Blue");
}

TEST_F(AssetCacheNewTest, AMissingPictureLeavesItsCardWithoutAFaceAndTheRestPacked)
{
    std::filesystem::remove(folder.Path() / "CardFaces/Plain/7S.png");
    std::filesystem::remove(folder.Path() / "CardBlob.png");
    testing_support::LogCapture log;
    AssetCacheNew::Load("Blue", "Plain");
    EXPECT_TRUE(log.HasErrorContaining("CardFaces/Plain/7S"));
    EXPECT_EQ(AssetCacheNew::GetCardFace(Card(CardRank::Seven, CardSuit::Spades)), nullptr);
    EXPECT_TRUE(log.HasErrorContaining("No sprite for 7S"));
    EXPECT_TRUE(AssetCacheNew::GetCardFace(Card(CardRank::Eight, CardSuit::Spades)));
    EXPECT_TRUE(AssetCacheNew::GetCardBack());
    EXPECT_EQ(AssetCacheNew::GetBlobSprite(), nullptr);
}

TEST_F(AssetCacheNewTest, ShopIconsAreTheKingOfHeartsAndTheBackAndStayCached)
{
    EXPECT_EQ(AssetCacheNew::GetCardFaceIcon("Fancy")->Name(), "KH");
    EXPECT_EQ(AssetCacheNew::GetCardBackIcon("Red")->Name(), "Red");
    EXPECT_EQ(AssetCacheNew::GetCardBackIcon("Red"), AssetCacheNew::GetCardBackIcon("Red"));
    // A missing icon is remembered as missing and not looked for again.
    EXPECT_EQ(AssetCacheNew::GetCardBackIcon("Gold"), nullptr);
    Touch("CardBacks/Gold");
    EXPECT_EQ(AssetCacheNew::GetCardBackIcon("Gold"), nullptr);
    EXPECT_EQ(loads["CardBacks/Gold"], 0);
}

// The shop shows its icons only while its tiles are up: once nothing holds one, the next unloading of
// unused assets lets its picture go, and the icon is read again when the shop next asks for it.
TEST_F(AssetCacheNewTest, AShopIconNothingHoldsGoesWithTheUnusedAssetsAndIsReadAgainWhenAskedFor)
{
    std::weak_ptr<engine::Sprite> back = AssetCacheNew::GetCardBackIcon("Red");
    std::weak_ptr<engine::Sprite> face = AssetCacheNew::GetCardFaceIcon("Fancy");
    ASSERT_EQ(loads["CardBacks/Red"], 1);
    engine::Resources::UnloadUnusedAssets();
    EXPECT_TRUE(back.expired());
    EXPECT_TRUE(face.expired());
    EXPECT_TRUE(AssetCacheNew::GetCardBackIcon("Red"));
    EXPECT_EQ(loads["CardBacks/Red"], 2);
}

// PNG pictures, whose header gives their size, are read by the packing itself one at a time, past the
// resources' cache, and let go once copied: the cache then holds only the blob, and the atlas their texels.
TEST_F(AssetCacheNewTest, PngPicturesAreReadOneAtATimeWhilePackingAndLandWithTheirTexels)
{
    for (CardSuit suit : CardHelper::AllSuits())
        for (CardRank rank : CardHelper::AllRanks())
            WritePicture("CardFaces/Real/" + CardHelper::ToShortName(Card(rank, suit)),
                rank == CardRank::King && suit == CardSuit::Hearts ? testing_support::Green : testing_support::Blue);
    WritePicture("CardBacks/Red", testing_support::White);

    AssetCacheNew::Load("Red", "Real");
    EXPECT_EQ(LoadsUnder("CardFaces/Real/"), 0) << "not through the resources' cache";
    EXPECT_EQ(loads["CardBacks/Red"], 0);
    EXPECT_EQ(engine::Resources::CachedCount(), 1) << "only the blob stays";
    const std::shared_ptr<engine::Sprite> king = AssetCacheNew::GetCardFace(Card(CardRank::King, CardSuit::Hearts));
    ASSERT_TRUE(king);
    EXPECT_EQ(king->Name(), "KH");
    EXPECT_EQ(AssetCacheNew::GetCardBack()->Name(), "Red");

    engine::RenderDevice& device = *engine::RenderDevice::Current();
    const engine::SurfacePtr atlas = device.ReadTexture(*AssetCacheNew::Atlas());
    ASSERT_TRUE(atlas);
    auto centre = [&](const engine::Sprite& sprite) {
        const engine::RectInt r = sprite.Rect();
        return testing_support::PixelAt(*atlas, r.x + r.width / 2, r.y + r.height / 2);
    };
    EXPECT_EQ(centre(*king), testing_support::Green);
    EXPECT_EQ(centre(*AssetCacheNew::GetCardFace(Card(CardRank::Ace, CardSuit::Spades))), testing_support::Blue);
    EXPECT_EQ(centre(*AssetCacheNew::GetCardBack()), testing_support::White);
}

// A repack takes the old atlas's texture over: a sprite of the old art that a view still holds draws
// nothing until the view fetches the new one, and the art is not held in two atlases at once.
TEST_F(AssetCacheNewTest, ARepackTakesTheOldAtlasOverAndLeavesItsSpritesEmpty)
{
    AssetCacheNew::Load("Blue", "Plain");
    const std::shared_ptr<engine::Sprite> oldBack = AssetCacheNew::GetCardBack();
    ASSERT_TRUE(oldBack);
    SDL_Texture* const handle = oldBack->Texture()->Handle();

    AssetCacheNew::Load("Red", "Plain");
    EXPECT_FALSE(oldBack->Texture()->IsValid()) << "the old atlas, still held, is empty";
    EXPECT_NE(oldBack->Texture(), AssetCacheNew::Atlas());
    EXPECT_EQ(AssetCacheNew::Atlas()->Handle(), handle) << "its texture now holds the new art";
    EXPECT_EQ(AssetCacheNew::GetCardBack()->Name(), "Red");
}

} // namespace
