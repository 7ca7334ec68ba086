// The rating prompt after won rounds in the real game scene, called as the result screen calls it, and
// answered through the popups by taps and the back key, with a stored count of wins.
#include "support/GameSceneFixture.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/UiInput.h"

#include "retention/AppRateConfig.h"
#include "retention/AppRatePopups.h"
#include "retention/AppRateSystem.h"
#include "retention/OpenUrlHelper.h"
#include "ui/Localization.h"
#include "ui/PopupInformPanel.h"
#include "ui/PopupQuestionPanel.h"
#include "ui/PopupSystem.h"

#include "engine/base/SettingsStore.h"
#include "engine/core/AppServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using klondike::AppRatePopups;
using klondike::AppRateSystem;
using testing_support::PressBackKey;
using testing_support::TapButton;

// Plays the rating prompt end to end against a live game scene: a stored count of wins decides
// whether a win asks, two questions follow, and a continuation then brings the result screen. The
// fixture writes the record straight into the settings store, reports wins through TryToShow, and
// answers with taps or the back key while frames run so the popups can move. The web address the
// prompt opens lands in a list instead of a browser. The record, the popup state and the
// configuration are static and outlive a test, so they are cleared on both sides of each one.
constexpr int MotionFrames = 20; // longer than a popup's show or hide motion

class AppRatePromptTest : public testing_support::GameSceneFixture {
protected:
    // The scene fixture comes up first, then the static state is dropped, so a count left in
    // memory by an earlier test cannot decide whether this one asks.
    void SetUp() override
    {
        GameSceneFixture::SetUp();
        AppRateSystem::Forget();
        AppRatePopups::Reset();
        klondike::AppRateConfig::Unload();
        // The lambda reads storeOpens when an address is opened, not now, so a test may still
        // change the answer after SetUp. It captures the fixture, which is why TearDown has to
        // replace it.
        engine::AppServices::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return storeOpens;
        });
    }

    void TearDown() override
    {
        // The opener holds a pointer to this fixture, which gtest destroys after each test, so it
        // must be gone before then.
        engine::AppServices::SetUrlOpener({});
        AppRatePopups::Reset();
        AppRateSystem::Forget();
        klondike::AppRateConfig::Unload();
        GameSceneFixture::TearDown();
    }

    // A stored record, as a player's earlier wins left it, read as a new process would.
    static void Store(int attemptsSkip, bool neverShow)
    {
        // Doubled braces are literal ones to fmt, so Store(3, true) writes
        // {"AttemptsSkip":3,"NeverShow":true}.
        engine::SettingsStore::Main().SetString(AppRateSystem::PrefsTag,
            fmt::format(R"({{"AttemptsSkip":{},"NeverShow":{}}})", attemptsSkip, neverShow));
        // Drops the copy in memory; without this the next win would go by the old record and not
        // by the text just stored.
        AppRateSystem::Forget();
    }

    // A won round as the result screen reports it; the continuation counts in `continued`.
    bool Win()
    {
        // The return value tells whether a question was put. On a win that passes without one, the
        // continuation has already run by the time TryToShow returns.
        const bool asked = AppRatePopups::TryToShow([this] { ++continued; });
        RunFrames(MotionFrames);
        return asked;
    }

    static klondike::PopupQuestionPanel& Question() { return *klondike::PopupSystem::Instance()->QuestionPanel; }
    static klondike::PopupInformPanel& Info() { return *klondike::PopupSystem::Instance()->InformPanel; }

    // Answers the question shown: "yes", "no" or "back"; then lets the next popup come.
    void Answer(const std::string& answer)
    {
        // An ASSERT leaves only this helper, not the calling test, so the checks after a failed
        // answer still run and may fail as well.
        ASSERT_TRUE(Question().IsVisible()) << "no question to answer " << answer;
        if (answer == "back")
            PressBackKey();
        else
            TapButton(answer == "yes" ? *Question().YesButton : *Question().NoButton);
        // Two motions' worth of frames: one for the answered question to hide, one for the next
        // popup to show.
        RunFrames(2 * MotionFrames);
    }

    // The last "Try show" line of the log.
    static std::string LastTryShow(const testing_support::LogCapture& log)
    {
        // Searched from the end because the log gathers a line for each win. The fallback text
        // matches no expected line, so a missing one shows up plainly in the failure message.
        for (auto line = log.infos.rbegin(); line != log.infos.rend(); ++line)
            if (line->starts_with("Try show "))
                return *line;
        return "no Try show line";
    }

    std::vector<std::string> opened; // the addresses handed to the system
    bool storeOpens = true;          // what the system says to each
    int continued = 0;
};

// A fresh record starts at 8. Each win that passes takes one off and then logs the rest, so the
// first win logs 7 and the eighth logs 0. The ninth finds 0, asks, and sets the count back to 8.
TEST_F(AppRatePromptTest, AFreshInstallPassesEightWinsAndAsksAtTheNinth)
{
    StartGame();
    testing_support::LogCapture log;
    for (int win = 1; win <= 8; ++win) {
        SCOPED_TRACE(win);
        EXPECT_FALSE(Win());
        EXPECT_EQ(continued, win) << "the result screen comes at once";
        EXPECT_EQ(LastTryShow(log), fmt::format("Try show {} False", 8 - win));
        EXPECT_FALSE(Question().IsVisible());
    }
    EXPECT_TRUE(Win());
    EXPECT_EQ(LastTryShow(log), "Try show 8 True");
    EXPECT_TRUE(Question().IsVisible());
    EXPECT_EQ(Question().Title->GetText(), klondike::Localization::Get("rate_first_text"));
    EXPECT_EQ(continued, 8) << "the result screen waits for the answers";
}

// Each row is one full exchange: the two answers, then the texts, record and addresses they must
// lead to. The count is 8 from the moment the question is put; a second "no" raises it to 10 after
// enjoying the game and to 15 after not enjoying it, while a second "yes" leaves it at 8 and sets
// NeverShow.
TEST_F(AppRatePromptTest, EveryPathOfTheExchangeEndsWithTheContinuationOnceAndStoresItsAnswer)
{
    const std::string market = klondike::OpenUrlHelper::WebStoreAddress();
    const struct {
        const char* first;
        const char* second;
        const char* secondText; // the second question asked
        bool thanked;           // an information popup thanks the player before the continuation
        bool neverShow;
        int attemptsSkip;
        std::vector<std::string> opened;
    } paths[] = {
        {"yes", "yes", "rate_second_yes_text", false, true, 8, {market}},
        {"yes", "no", "rate_second_yes_text", false, false, 10, {}},
        {"no", "yes", "rate_second_no_text", false, true, 8, {market}},
        {"no", "no", "rate_second_no_text", true, false, 15, {}},
        {"back", "back", "rate_second_no_text", true, false, 15, {}}, // the back key answers no
    };
    StartGame();
    for (const auto& path : paths) {
        SCOPED_TRACE(fmt::format("{} then {}", path.first, path.second));
        // A count of 0 makes the very next win ask, and false clears the NeverShow that the
        // previous row may have left, which would silence this one.
        Store(0, false);
        opened.clear();
        continued = 0;
        ASSERT_TRUE(Win());
        Answer(path.first);
        EXPECT_EQ(Question().Title->GetText(), klondike::Localization::Get(path.secondText));
        EXPECT_EQ(continued, 0);
        Answer(path.second);
        if (path.thanked) {
            ASSERT_TRUE(Info().IsVisible());
            EXPECT_EQ(Info().Title->GetText(), klondike::Localization::Get("rate_not_enjoy_thanks"));
            EXPECT_EQ(continued, 0);
            // The thanks popup holds the continuation back until it is closed, so the count of
            // continuations is still 0 before this press and 1 after it.
            PressBackKey();
            RunFrames(MotionFrames);
        }
        EXPECT_EQ(continued, 1);
        EXPECT_FALSE(Question().IsVisible() || Info().IsVisible());
        EXPECT_FALSE(AppRatePopups::IsAsking());
        EXPECT_EQ(AppRateSystem::Info().NeverShow, path.neverShow);
        EXPECT_EQ(AppRateSystem::Info().AttemptsSkip, path.attemptsSkip);
        EXPECT_EQ(opened, path.opened) << "the store app's address cannot open on a desktop: its web page opens";
        // With the copy in memory dropped, the next check reads the settings store and so proves
        // that the answer was saved.
        AppRateSystem::Forget();
        EXPECT_EQ(AppRateSystem::Info().NeverShow, path.neverShow) << "stored";
    }
}

// The first win asks at once; "yes" then "no" sets the count to 10. Ten wins bring it down to 0
// without a question, and the eleventh asks.
TEST_F(AppRatePromptTest, AfterEnjoyingButNotRatingTenWinsPassAndTheEleventhAsks)
{
    Store(0, false);
    StartGame();
    ASSERT_TRUE(Win());
    Answer("yes");
    Answer("no");
    for (int win = 1; win <= 10; ++win)
        EXPECT_FALSE(Win()) << win;
    EXPECT_TRUE(Win());
}

// With NeverShow set the count is not touched: after twenty wins it is still the stored 3, though
// the line is logged all the same.
TEST_F(AppRatePromptTest, OnceRatedNoWinAsksAndTheCountStays)
{
    Store(3, true);
    StartGame();
    testing_support::LogCapture log;
    for (int win = 1; win <= 20; ++win)
        EXPECT_FALSE(Win()) << win;
    EXPECT_EQ(continued, 20);
    EXPECT_EQ(LastTryShow(log), "Try show 3 False");
}

TEST_F(AppRatePromptTest, ThePlayerCountsAsHavingRatedOnlyWhenTheStorePageOpened)
{
    // The opener from SetUp now reports failure for each address, as a system without a browser
    // would.
    storeOpens = false;
    Store(0, false);
    StartGame();
    testing_support::LogCapture log;
    ASSERT_TRUE(Win());
    Answer("yes");
    Answer("yes");
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(AppRateSystem::Info().NeverShow) << "nothing opened, so the question comes again";
    // The 8 set when the question was put, not the 10 or 15 of a refusal, so eight wins pass
    // before the next question.
    EXPECT_EQ(AppRateSystem::Info().AttemptsSkip, 8);
    EXPECT_TRUE(log.HasErrorContaining("store page could not be opened"));
}

// Losing the rating question must not cost the player the result screen. Each case starts the
// scene whole, takes one thing away, and expects an error in the log, one run of the continuation
// and no exchange left open.
TEST_F(AppRatePromptTest, TheContinuationRunsAtOnceWithoutThePopupSystemOrWithoutTheConfiguration)
{
    testing_support::TempFolder emptyResources;
    const struct {
        const char* name;
        std::function<void()> remove;
        const char* error;
    } cases[] = {
        {"no popup system",
            [] { engine::GameObject::DestroyImmediate(&klondike::PopupSystem::Instance()->Owner()); },
            "Add PopupSystem to the hierarchy!"},
        {"no configuration file",
            [&emptyResources] {
                // All three steps are needed: the root points to an empty folder, the cached text
                // is released, and the loaded configuration is dropped. If either copy stayed, the
                // file would not be missed.
                engine::Resources::SetRoot(emptyResources.Path());
                engine::Resources::UnloadUnusedAssets(); // the text of the file read at the start
                klondike::AppRateConfig::Unload();
            },
            "Config type AppRateConfig not found"},
    };
    for (const auto& removed : cases) {
        SCOPED_TRACE(removed.name);
        const std::filesystem::path resources = engine::Resources::Root();
        Store(0, false);
        continued = 0;
        StartGame();
        removed.remove();
        // Captured from here on, so an error logged while the scene started or the part was
        // removed cannot satisfy the check below.
        testing_support::LogCapture log;
        const bool asked = AppRatePopups::TryToShow([this] { ++continued; });
        // The root is shared by the whole process, so it goes back before the checks and before
        // the next case starts its scene.
        engine::Resources::SetRoot(resources);
        // The return value alone is left open; what matters is that no question is on screen. The
        // order of the operands keeps Question() from following a null Instance() once the popup
        // system is destroyed.
        EXPECT_FALSE(asked && klondike::PopupSystem::Instance() && Question().IsVisible());
        EXPECT_EQ(continued, 1) << "the result screen still comes";
        EXPECT_TRUE(log.HasErrorContaining(removed.error));
        EXPECT_FALSE(AppRatePopups::IsAsking());
    }
}

// Counting goes on without the file, from the same 8 as a fresh install: eight wins bring it to 0
// and the ninth sets it back to 8. No question can be put, so the ninth continuation runs at once
// too, which makes nine in all.
TEST_F(AppRatePromptTest, WithoutTheConfigurationTheDefaultCountsApply)
{
    testing_support::TempFolder emptyResources;
    StartGame();
    const std::filesystem::path resources = engine::Resources::Root();
    // Switched after StartGame, since the scene itself needs the real resources to load.
    engine::Resources::SetRoot(emptyResources.Path());
    engine::Resources::UnloadUnusedAssets(); // the text of the file read at the start
    klondike::AppRateConfig::Unload();
    for (int win = 1; win <= 8; ++win)
        EXPECT_FALSE(AppRatePopups::TryToShow([this] { ++continued; })) << win;
    EXPECT_EQ(AppRateSystem::Info().AttemptsSkip, 0);
    AppRatePopups::TryToShow([this] { ++continued; });
    EXPECT_EQ(AppRateSystem::Info().AttemptsSkip, 8);
    EXPECT_EQ(continued, 9);
    engine::Resources::SetRoot(resources);
}

// The open exchange keeps its own continuation, and the newcomer's runs straight away. Had the
// second request been counted as a win, the count would read 7 instead of 8.
TEST_F(AppRatePromptTest, ASecondRequestWhileTheQuestionIsOpenAsksNothingAndContinuesAtOnce)
{
    Store(0, false);
    StartGame();
    ASSERT_TRUE(Win());
    int secondContinued = 0;
    EXPECT_FALSE(AppRatePopups::TryToShow([&secondContinued] { ++secondContinued; }));
    EXPECT_EQ(secondContinued, 1);
    EXPECT_EQ(AppRateSystem::Info().AttemptsSkip, 8) << "the second request was not counted";
    EXPECT_EQ(klondike::PopupSystem::Instance()->QueuedCount(), 0u) << "no second question queued";
    Answer("yes");
    Answer("no");
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(secondContinued, 1);
    EXPECT_FALSE(Question().IsVisible());
}

// The first exchange has to be closed before its continuation runs. Otherwise the request made
// inside would be taken for a second one during an open question, and would continue at once
// without asking.
TEST_F(AppRatePromptTest, AContinuationThatAsksAgainStartsANewExchangeWhichEndsWithItsOwnContinuation)
{
    Store(0, false);
    StartGame();
    int secondContinued = 0;
    ASSERT_TRUE(AppRatePopups::TryToShow([&secondContinued] {
        // The "yes" and "no" given below leave a count of 10, so without this the inner request
        // would pass silently.
        Store(0, false); // as if this were the ninth win since
        AppRatePopups::TryToShow([&secondContinued] { ++secondContinued; });
    }));
    // TryToShow is called directly here, so the frames that Win() would run for the show motion
    // are run by hand.
    RunFrames(MotionFrames);
    Answer("yes");
    Answer("no");
    ASSERT_TRUE(Question().IsVisible()) << "the second exchange asks";
    Answer("yes");
    Answer("no");
    EXPECT_EQ(secondContinued, 1);
    EXPECT_FALSE(AppRatePopups::IsAsking());
}

} // namespace
