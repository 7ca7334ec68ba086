/*
 * Sets two engine hooks to plain functions: one writes log lines through SDL, the other applies
 * permitted orientations.
 */
#include "platform/android/AndroidServices.h"

#include "platform/android/AndroidScreenOrientation.h"

#include "engine/base/Log.h"
#include "engine/render/ScreenOrientation.h"

#include <SDL_log.h>

namespace klondike::android {
namespace {

void WriteToDeviceLog(engine::Log::Level level, std::string_view message)
{
    const SDL_LogPriority priority = level == engine::Log::Level::Error ? SDL_LOG_PRIORITY_ERROR : SDL_LOG_PRIORITY_INFO;
    // The view need not end in a zero byte, so its length is passed; percent signs in the message
    // stay plain text.
    SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, priority, "%.*s", static_cast<int>(message.size()), message.data());
}

} // namespace

void InstallAndroidServices()
{
    engine::Log::SetSink(&WriteToDeviceLog);
    engine::ScreenOrientation::SetApplier(&ApplyPermittedOrientations);
}

} // namespace klondike::android
