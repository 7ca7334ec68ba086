#include "FakeJava.h"

#include "platform/android/AndroidServices.h"

#include "engine/base/Log.h"
#include "engine/render/ScreenOrientation.h"

#include <SDL_log.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::FakeJava;

struct DeviceLogLine {
    int category;
    SDL_LogPriority priority;
    std::string message;
};

// SDL's log is the device's log on Android (logcat); here its output function is replaced to read it.
class AndroidServicesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FakeJava::Instance().Reset();
        FakeJava::Instance().classes = {{"org.klondike.solitaire.ScreenOrientationAndroidHelper", {{"SetPermitted", "(ZZZZ)V"}}}};
        SDL_LogGetOutputFunction(&previousOutput, &previousData);
        SDL_LogSetOutputFunction(
            [](void* data, int category, SDL_LogPriority priority, const char* message) {
                static_cast<std::vector<DeviceLogLine>*>(data)->push_back({category, priority, message});
            },
            &deviceLog);
    }

    void TearDown() override
    {
        SDL_LogSetOutputFunction(previousOutput, previousData);
        engine::Log::SetSink(nullptr);
        engine::ScreenOrientation::Reset();
    }

    std::vector<DeviceLogLine> deviceLog;
    SDL_LogOutputFunction previousOutput = nullptr;
    void* previousData = nullptr;
};

// Android discards standard error, where the log goes by default: without this a phone shows none of it.
TEST_F(AndroidServicesTest, TheLogGoesToTheDevicesLogWithItsLevel)
{
    klondike::android::InstallAndroidServices();
    engine::Log::Info("Resources from /data/user/0/org.klondike.solitaire/no_backup/resources");
    engine::Log::Error("Notifications: 100% of them failed");
    ASSERT_EQ(deviceLog.size(), 2u);
    EXPECT_EQ(deviceLog[0].category, SDL_LOG_CATEGORY_APPLICATION);
    EXPECT_EQ(deviceLog[0].priority, SDL_LOG_PRIORITY_INFO);
    EXPECT_EQ(deviceLog[0].message, "Resources from /data/user/0/org.klondike.solitaire/no_backup/resources");
    EXPECT_EQ(deviceLog[1].priority, SDL_LOG_PRIORITY_ERROR);
    EXPECT_EQ(deviceLog[1].message, "Notifications: 100% of them failed") << "a % in a message is no format";
}

TEST_F(AndroidServicesTest, TheRotationLockReachesTheActivity)
{
    klondike::android::InstallAndroidServices();
    engine::ScreenOrientation::SetPermitted({true, false, false, false});
    ASSERT_EQ(FakeJava::Instance().calls.size(), 1u);
    EXPECT_EQ(FakeJava::Instance().calls[0].method, "SetPermitted");
    EXPECT_EQ(FakeJava::Instance().calls[0].arguments, "true, false, false, false");
}

} // namespace
