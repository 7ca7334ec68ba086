/*
 * Checks the picture behind the card table: which one is shown, how it is exchanged, how its
 * clouds, bird and tilt move, and what it lets go when it leaves. Most tests start a game with a
 * stored background, switch it through the theme controller and then run frames of a fixed length,
 * so seconds are simulated and not waited for. Lookup helpers sit in a class of their own that is
 * mixed into two fixtures, one for the ordinary game scene and one repeated for several window
 * shapes. Gyroscope readings are simulated through static state, which the first fixture clears
 * after each test.
 */
#include "support/GameSceneFixture.h"
#include "support/WindowShapes.h"

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "themes/BackgroundCloudBird.h"
#include "themes/BackgroundGyro.h"
#include "themes/BackgroundTree.h"
#include "themes/BackgroundView.h"
#include "themes/TableBackground.h"
#include "themes/ThemeController.h"

#include "engine/core/FramePace.h"
#include "engine/core/Scene.h"
#include "engine/core/Tween.h"
#include "engine/input/Gyroscope.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using klondike::ThemeBackgroundConfig;

// Returns the entry inside the config's list, not a copy. An unknown name throws, since a
// reference cannot stand for "not found", and the test framework reports the exception as a
// failure.
const ThemeBackgroundConfig& Entry(const std::string& name)
{
    for (const ThemeBackgroundConfig& entry : klondike::GameConfig::Config()->Backgrounds)
        if (entry.Name == name)
            return entry;
    throw std::invalid_argument("no background " + name);
}

// The names come from the config itself, so a background added there is covered by the shape test
// without a change here.
std::vector<std::string> AllBackgrounds()
{
    std::vector<std::string> names;
    for (const ThemeBackgroundConfig& entry : klondike::GameConfig::Config()->Backgrounds)
        names.push_back(entry.Name);
    return names;
}

// The two fixtures that use these helpers have different bases, so the helpers are static and need
// nothing from either.
class BackgroundScene {
protected:
    // Looked up at each call, so it stays right when a test shuts the scene down and starts
    // another. The game must be running, as the result is dereferenced at once.
    static klondike::TableBackground& Background()
    {
        return *engine::SceneManager::FindObjectOfType<klondike::TableBackground>();
    }

    // Chosen as the shop does: stored, then announced.
    static void Choose(const std::string& name)
    {
        klondike::GameData::UseTheme(Entry(name));
        klondike::ThemeController::Instance()->UpdateThemeItem(Entry(name));
    }

    // Null when no background is up. The part belongs to the background shown now, so fetch it
    // again after Choose, which builds a new one even for the same name.
    template <class T>
    static T* Part()
    {
        engine::GameObject* current = Background().CurrentBackground();
        return current ? current->GetComponentInChildren<T>(true) : nullptr;
    }

    // Needs a background with the tilting part, such as Valley. A pivot of 0.5 is the centre; a
    // turn with a positive y rate lowers it.
    static float PivotX()
    {
        const klondike::BackgroundGyro* gyro = Part<klondike::BackgroundGyro>();
        return gyro->Background->Material()->GetFloat("_PivotX");
    }
};

class TableBackgroundTest : public testing_support::GameSceneFixture, protected BackgroundScene {
protected:
    void TearDown() override
    {
        // The scene goes first, so its background lets go of the gyroscope before the simulated
        // reading is cleared and the device closed for the next test.
        GameSceneFixture::TearDown();
        engine::Gyroscope::Simulate(std::nullopt);
        engine::Gyroscope::Close();
    }

    void StartWith(const std::string& name)
    {
        // Stored before the game starts, because the start is what picks the selection up.
        klondike::GameData::SetBackgroundName(name);
        StartGame();
        RunUntilIdle();
    }

    void RunSeconds(float seconds, float step)
    {
        engine::Time::SetFixedDeltaTime(step);
        // Rounded rather than cut off, since a float division can land just below a whole number:
        // 0.2 s at 1/60 s must give 12 frames, not 11.
        const int frames = static_cast<int>(std::lround(seconds / step));
        RunFrames(frames);
        // Puts the fixture's usual step back, so later single frames do not run at this call's
        // length.
        engine::Time::SetFixedDeltaTime(FrameStep);
    }
};

TEST_F(TableBackgroundTest, TheStoredSelectionIsDrawnFromTheStart)
{
    for (const char* name : {"Autumn", "Felt"}) {
        SCOPED_TRACE(name);
        StartWith(name);
        EXPECT_EQ(Background().CurrentName(), name);
        ASSERT_NE(Background().CurrentBackground(), nullptr);
        EXPECT_EQ(Background().CurrentBackground()->Name(), Entry(name).Template);
        // Ends the scene so that the next name is again read by a fresh start and not by a change.
        engine::SceneManager::Shutdown();
    }
}

TEST_F(TableBackgroundTest, AChoiceThroughTheThemeControllerIsDrawnAtOnce)
{
    StartWith("Felt");
    for (const char* name : {"Sky", "Valley", "Autumn", "Seaside", "Felt"}) {
        SCOPED_TRACE(name);
        // Kept for comparing addresses only; the object may be gone once another background is
        // chosen. Each name in the list differs from the one before it, beginning with Sky after
        // Felt.
        const engine::GameObject* before = Background().CurrentBackground();
        Choose(name);
        ASSERT_NE(Background().CurrentBackground(), before) << "built in the call";
        EXPECT_EQ(Background().CurrentName(), name);
        EXPECT_TRUE(engine::Renderer2D::RenderFrame(GetWindow().Device(), engine::Renderer2D::Output::CompareOnly))
            << "the picture changed";
        RunFrames(1);
        const auto roots = Background().Owner().GetTransform().Children();
        ASSERT_EQ(roots.size(), 1u) << "the old background is gone by the next frame";
        EXPECT_EQ(roots.front()->Owner().Name(), Entry(name).Template);
    }
}

// Mend: every tween and delayed call of a background is attached to one of its objects, so leaving it
// (a change, or the end of the scene) ends them; none keeps running, moving objects that are gone.
TEST_F(TableBackgroundTest, LeavingABackgroundEndsEveryMotionAndTimerOfIt)
{
    StartWith("Felt");
    // The count with a motionless background is the baseline, so tweens of the rest of the game do
    // not disturb the comparison.
    const int resting = engine::Tweens::ActiveCount();
    Choose("Sky");
    RunSeconds(25, 0.05f); // clouds under way, the bird at some point of its cycle
    ASSERT_GT(engine::Tweens::ActiveCount(), resting);
    Choose("Felt");
    EXPECT_EQ(engine::Tweens::ActiveCount(), resting) << "the change ends them in the call";
    // 1200 frames give a delayed call that survived the change time to fire and start a tween.
    RunSeconds(60, 0.05f);
    EXPECT_EQ(engine::Tweens::ActiveCount(), resting) << "and none comes back";

    Choose("Sky");
    RunSeconds(5, 0.05f);
    engine::SceneManager::Shutdown();
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0) << "the end of the scene ends them too";
}

TEST_F(TableBackgroundTest, ANewBackgroundStartsItsOwnCyclesFromTheBeginning)
{
    StartWith("Sky");
    RunSeconds(30, 0.05f);
    Choose("Sky");
    // Fetched after the change, so this is the new instance and not the one that ran for 30
    // seconds.
    const auto* drift = Part<klondike::BackgroundCloudBird>();
    ASSERT_NE(drift, nullptr);
    RunFrames(1);
    // The index names the cloud to launch next, so 1 means that cloud 0 has just left.
    EXPECT_EQ(drift->CloudsIndex(), 1) << "its first cloud leaves at once";
    EXPECT_TRUE(drift->Clouds.front()->ActiveSelf());
    EXPECT_FALSE(drift->Bird->ActiveSelf()) << "its bird after a pause";
    EXPECT_FALSE(drift->IsBirdFlying());
}

// Mend: the bird's pauses are timers that go on while the bird is hidden, so it flies again and again.
TEST_F(TableBackgroundTest, TheBirdFliesAgainAfterEveryPause)
{
    StartWith("Sky");
    const auto* drift = Part<klondike::BackgroundCloudBird>();
    ASSERT_NE(drift, nullptr);
    // The longest pause plus one flight. Four times this span holds at least four flights even if
    // every pause is the longest.
    const float longestCycle = drift->BirdDelayMax + drift->BirdMoveTime;
    int flights = 0;
    bool wasFlying = drift->IsBirdFlying();
    engine::Time::SetFixedDeltaTime(0.05f);
    for (int frame = 0; frame < static_cast<int>(4 * longestCycle / 0.05f); ++frame) {
        RunFrames(1);
        // Only the change from waiting to flying counts, so a flight lasting many frames adds one.
        if (drift->IsBirdFlying() && !wasFlying)
            ++flights;
        EXPECT_EQ(drift->Bird->ActiveSelf(), drift->IsBirdFlying()) << "shown exactly while it flies";
        wasFlying = drift->IsBirdFlying();
    }
    EXPECT_GE(flights, 4);
}

TEST_F(TableBackgroundTest, TheFourthCloudLaunchReusesTheFirstCloudFromTheRightEdge)
{
    StartWith("Sky");
    auto* drift = Part<klondike::BackgroundCloudBird>();
    ASSERT_EQ(drift->Clouds.size(), 3u);
    // Three pauses take at most 3 x 14 s, less than the 45 s of a crossing: the first cloud is still on its way.
    ASSERT_LT(3 * drift->CloudIntervalMax, drift->CloudMoveTime);
    engine::GameObject& first = *drift->Clouds.front();
    engine::Time::SetFixedDeltaTime(0.05f);
    // Waits at most 400 frames of 0.05 s, which is 20 s and more than the longest pause of 14 s. A
    // failed ASSERT leaves only the lambda, not the test.
    auto runUntilNext = [&](int index) {
        for (int frame = 0; frame < 400 && drift->CloudsIndex() != index; ++frame)
            RunFrames(1);
        ASSERT_EQ(drift->CloudsIndex(), index);
    };
    // The first cloud left at the start, so the index stands at 1. With three clouds it goes on to
    // 2, back to 0 and to 1 again.
    runUntilNext(2);
    runUntilNext(0); // the third launch
    const float underWay = first.GetTransform().LocalPosition().x;
    EXPECT_LT(underWay, drift->GetCloudStartPos().x - 1) << "the first cloud is well on its way";
    EXPECT_TRUE(first.ActiveSelf());
    runUntilNext(1); // the fourth launch takes the first cloud again
    RunFrames(1);
    // Clouds drift towards smaller x, so a larger x can only come from being put back at the
    // start.
    EXPECT_GT(first.GetTransform().LocalPosition().x, underWay + 1) << "back at the right edge";
    EXPECT_TRUE(first.ActiveSelf());
}

// Mend: the pivot moves by the rate times the frame time, so a turn pans the picture alike at any frame
// rate; a range of 0 (or an already centred pivot on its way back) divides by nothing.
TEST_F(TableBackgroundTest, TheTiltIsTheSameAtThirtyAndSixtyFramesASecond)
{
    engine::Gyroscope::Simulate(engine::Vec3{0, 0.5f, 0});
    StartWith("Valley");
    std::vector<float> pivots;
    for (float step : {1.0f / 30, 1.0f / 60}) {
        SCOPED_TRACE(step);
        // A new instance starts with a centred pivot, so both step lengths are measured from the
        // same place.
        Choose("Valley");
        RunFrames(1);
        ASSERT_TRUE(Part<klondike::BackgroundGyro>()->GyroEnabled());
        // 15 frames in the first round and 30 in the second, for the same half second.
        RunSeconds(0.5f, step);
        pivots.push_back(PivotX());
    }
    EXPECT_LT(pivots[0], 0.5f) << "a turn about y pans the picture";
    EXPECT_NEAR(pivots[0], pivots[1], 1e-3f);
    // The pivot moves by the turned angle divided by this range. At 0.5 rad/s for 0.5 + 1/60 s the
    // angle is about 0.258 rad, so the pivot should end near 0.5 - 0.258 / range.
    const float range = Part<klondike::BackgroundGyro>()->GyroRotationRateRange;
    // Half a second of 0.5 rad/s, after the frame of the change (1/60 s).
    EXPECT_NEAR(pivots[1], 0.5f - 0.5f * (0.5f + 1.0f / 60) / range, 2e-3f);
}

TEST_F(TableBackgroundTest, AStillDeviceBringsThePivotBackToTheCentreWithoutFault)
{
    engine::Gyroscope::Simulate(engine::Vec3{0, 1, 0});
    StartWith("Valley");
    auto* gyro = Part<klondike::BackgroundGyro>();
    RunSeconds(0.2f, 1.0f / 60);
    ASSERT_LT(PivotX(), 0.4f);
    engine::Gyroscope::Simulate(engine::Vec3{0, 0, 0});
    // Where the pivot stands when the device comes to rest; it has to stay there until the wait is
    // over.
    const float away = PivotX();
    RunSeconds(gyro->PivotRestoreTimeout - 0.2f, 1.0f / 60);
    // A rate of exactly StillRate already counts as movement. It is about x, so it leaves the
    // horizontal pivot alone but starts the wait anew.
    engine::Gyroscope::Simulate(engine::Vec3{klondike::BackgroundGyro::StillRate, 0, 0}); // a jolt that pans nothing
    RunFrames(1);
    engine::Gyroscope::Simulate(engine::Vec3{0, 0, 0});
    // Both quiet spells together are longer than the timeout, but the one since the jolt is still
    // 0.1 s short of it.
    RunSeconds(gyro->PivotRestoreTimeout - 0.1f, 1.0f / 60);
    EXPECT_FLOAT_EQ(PivotX(), away) << "the jolt restarted the wait";
    RunSeconds(0.1f, 1.0f / 60);
    EXPECT_FLOAT_EQ(PivotX(), away) << "the return waits for the timeout";
    RunSeconds(1, 1.0f / 60);
    // One second of return covers PivotRestoreSpeed; the tolerance takes up the frame or so by
    // which the return may start early or late.
    EXPECT_NEAR(PivotX(), away + gyro->PivotRestoreSpeed, 0.02f) << "then runs at its speed";
    // This is the time for the whole way back, and one second of it has already run, so the pivot
    // must arrive and then stop at the centre without passing it.
    RunSeconds((0.5f - away) / gyro->PivotRestoreSpeed, 1.0f / 60);
    EXPECT_FLOAT_EQ(PivotX(), 0.5f);
    gyro->GyroRotationRateRange = 0; // a range of nothing: the rate no longer pans
    engine::Gyroscope::Simulate(engine::Vec3{0, 0, 0});
    RunSeconds(3, 1.0f / 60);
    // Zero divided by zero would give a NaN, and a pivot that once became NaN would stay so.
    EXPECT_TRUE(std::isfinite(PivotX()));
    EXPECT_FLOAT_EQ(PivotX(), 0.5f);
}

TEST_F(TableBackgroundTest, WithoutAGyroscopeThePictureStaysCentred)
{
    StartWith("Valley");
    // No reading is simulated in this test, which is what stands for a device without the sensor.
    RunSeconds(2, 1.0f / 60);
    EXPECT_FALSE(Part<klondike::BackgroundGyro>()->GyroEnabled());
    EXPECT_FLOAT_EQ(PivotX(), 0.5f);
    EXPECT_FLOAT_EQ(Part<klondike::BackgroundGyro>()->Background->Material()->GetFloat("_PivotY"), 0.5f);
}

// Mend: the tilting picture holds the gyroscope only while it is shown.
TEST_F(TableBackgroundTest, TheGyroscopeIsReleasedWhenTheBackgroundGoes)
{
    // A reading of zero makes a gyroscope available without moving the picture, so only opening
    // and closing is tested.
    engine::Gyroscope::Simulate(engine::Vec3{0, 0, 0});
    StartWith("Felt");
    EXPECT_FALSE(engine::Gyroscope::IsOpen()) << "nothing else opens it";
    Choose("Valley");
    EXPECT_TRUE(engine::Gyroscope::IsOpen());
    Choose("Valley");
    // By this frame the old instance is gone, so its release would show here if it closed the
    // device the new one uses.
    RunFrames(1);
    EXPECT_TRUE(engine::Gyroscope::IsOpen()) << "the old instance lets go before the new one takes it";
    Choose("Sky");
    EXPECT_FALSE(engine::Gyroscope::IsOpen());
    Choose("Valley");
    engine::SceneManager::Shutdown();
    EXPECT_FALSE(engine::Gyroscope::IsOpen()) << "the end of the scene releases it too";
}

TEST_F(TableBackgroundTest, EachBackgroundAsksForTheFrameRateItsMotionNeeds)
{
    struct Case {
        const char* name;
        int rate;
        const char* why;
    };
    // A rate of 0 means that the background asks for no frames. The Sky case holds because only
    // one frame runs after the change, when the bird is still in its first pause.
    const Case cases[] = {
        {"Felt", 0, "nothing moves"},
        {"Sky", klondike::BackgroundCloudBird::CloudsFrameRate, "clouds only, the bird waiting"},
        {"Valley", 0, "no gyroscope: the picture stays centred"},
        {"Autumn", klondike::BackgroundTree::LeavesFrameRate, "falling leaves"},
        {"Seaside", 6, "six frames a second, one drawing each"},
    };
    StartWith("Felt");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": " + c.why);
        Choose(c.name);
        RunFrames(1);
        EXPECT_EQ(engine::FramePace::AmbientRate(), c.rate);
        EXPECT_EQ(engine::FramePace::ForegroundTweenCount(), 0) << "the background's tweens are ambient";
    }
}

class TableBackgroundShapeTest : public testing_support::ScreenShapeFixture, protected BackgroundScene {};

TEST_P(TableBackgroundShapeTest, EveryBackgroundCoversTheWholeView)
{
    StartGame();
    RunUntilIdle();
    for (const std::string& name : AllBackgrounds()) {
        SCOPED_TRACE(name);
        Choose(name);
        RunFrames(2);
        // The corners are compared with this rect: corner 0 must lie at or below its minimum and
        // corner 2 at or beyond its maximum, give or take the rounding tolerance.
        const engine::Rect view = klondike::BackgroundViewRect();
        const engine::GameObject* scenery = Background().CurrentBackground()->FindChild("Scenery");
        ASSERT_NE(scenery, nullptr);
        const auto corners = scenery->GetComponent<engine::SpriteRenderer>()->WorldCorners();
        constexpr float tolerance = 1e-3f;
        EXPECT_LE(corners[0].x, view.x + tolerance);
        EXPECT_LE(corners[0].y, view.y + tolerance);
        EXPECT_GE(corners[2].x, view.XMax() - tolerance);
        EXPECT_GE(corners[2].y, view.YMax() - tolerance);
        // A background without a material is a plain sprite and is done once it covers the view.
        const auto* material = scenery->GetComponent<engine::SpriteRenderer>()->Material().get();
        if (!material)
            continue;
        // The tilting picture: the window it shows has the view's shape and leaves room to pan.
        const engine::Rect picture = scenery->GetComponent<engine::SpriteRenderer>()->Sprite()->LocalBounds();
        // The material holds the window as fractions of the picture, so they are scaled by its
        // size first. Half of a width of 16 and all of a height of 9 would give 8 / 9.
        const float windowAspect = material->GetFloat("_WindowWidth") * picture.width /
                                   (material->GetFloat("_WindowHeight") * picture.height);
        EXPECT_NEAR(windowAspect, view.width / view.height, 1e-3f);
        // The width must stay strictly below the whole picture, or there would be nothing left to
        // pan sideways; the height may use all of it.
        EXPECT_LT(material->GetFloat("_WindowWidth"), 1.0f);
        EXPECT_LE(material->GetFloat("_WindowHeight"), 1.0f);
    }
}

// Each window shape runs as a test of its own, named by the last argument.
INSTANTIATE_TEST_SUITE_P(Screens, TableBackgroundShapeTest, testing::ValuesIn(testing_support::WindowShapes()),
    testing_support::ScreenShapeName);

} // namespace
