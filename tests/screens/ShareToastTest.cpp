// Sharing in the real game scene on a desktop: the text on the clipboard, the picture in shared/ of the
// data folder, and a toast that says so and goes again.
#include "support/GameSceneFixture.h"
#include "support/SceneScreenshot.h"

#include "retention/Sharing.h"
#include "round/GameScriptBridge.h"
#include "ui/Localization.h"
#include "ui/Toast.h"

#include "engine/base/SettingsStore.h"
#include "engine/core/AppServices.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class ShareToastTest : public testing_support::GameSceneFixture {};

TEST_F(ShareToastTest, SharingCopiesTheTextSavesThePictureAndToastsForAMoment)
{
    StartGame();
    RunUntilIdle();
    // The pictures go below the folder that holds the settings file, so the path is taken from the
    // store and not written out here.
    const std::filesystem::path data = engine::SettingsStore::Main().FilePath().parent_path();
    const std::shared_ptr<engine::Texture> picture = engine::Resources::Load<engine::Texture>("UI/ShareApp");
    ASSERT_TRUE(picture);

    klondike::Sharing::Share(klondike::Localization::Get("share_text"), picture.get());
    // The clipboard is compared with what Sharing::Message makes of the text, not with the text
    // itself.
    EXPECT_EQ(engine::AppServices::ClipboardText(), klondike::Sharing::Message(klondike::Localization::Get("share_text")));
    // file_size throws when the file is missing, so this line also proves that the picture was
    // written.
    EXPECT_TRUE(std::filesystem::file_size(data / "shared/share-1.png") > 0);
    // Half a second at 60 frames a second, for the toast to come up before its picture is taken.
    RunFrames(30);
    testing_support::SaveSceneScreenshot(GetWindow(), "ShareToast.png");
    EXPECT_EQ(klondike::GameScriptBridge().Dump()["Toast"], klondike::Localization::Get("share_done_picture"));

    // The toast's whole life in frames: times adding up to 3 s would give 180. The 30 frames
    // already run are the margin, which also covers the fraction lost in the cast.
    RunFrames(static_cast<int>((klondike::Toast::FadeInTime + klondike::Toast::StayTime + klondike::Toast::FadeOutTime) * 60));
    EXPECT_TRUE(klondike::GameScriptBridge().Dump()["Toast"].is_null()) << "the toast has gone";

    // Without a picture the toast uses the other text, and no second file may appear beside
    // share-1.png.
    klondike::Sharing::Share("Text alone", nullptr);
    RunFrames(2);
    EXPECT_EQ(klondike::GameScriptBridge().Dump()["Toast"], klondike::Localization::Get("share_done"));
    EXPECT_FALSE(std::filesystem::exists(data / "shared/share-2.png"));
}

} // namespace
