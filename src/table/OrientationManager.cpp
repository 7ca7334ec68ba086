#include "table/OrientationManager.h"

#include "data/GameData.h"

#include "engine/render/Screen.h"
#include "engine/render/ScreenOrientation.h"

namespace klondike {
namespace {

bool ScreenIsPortrait()
{
    return engine::Screen::Width() < engine::Screen::Height();
}

} // namespace

void OrientationManager::OnInitSingleton()
{
    isPortrait = ScreenIsPortrait();
}

void OrientationManager::Start()
{
    ApplyLockScreen();
    screenWidth = engine::Screen::Width();
    screenHeight = engine::Screen::Height();
    OnOrientationChange.Raise();
}

void OrientationManager::Update()
{
    if (currentLockScreen != GameData::IsLockScreen()) {
        currentLockScreen = GameData::IsLockScreen();
        ApplyLockScreen();
    }

    const bool portrait = ScreenIsPortrait();
    const bool resized = engine::Screen::Width() != screenWidth || engine::Screen::Height() != screenHeight;
    if (portrait == isPortrait && !resized)
        return;
    isPortrait = portrait;
    screenWidth = engine::Screen::Width();
    screenHeight = engine::Screen::Height();
    if (currentLockScreen)
        ApplyLockScreen(); // the lock holds the orientation the screen has now
    OnOrientationChange.Raise();
}

void OrientationManager::ApplyLockScreen()
{
    engine::PermittedOrientations permitted;
    permitted.PortraitUpsideDown = false;
    if (currentLockScreen) {
        permitted.Portrait = isPortrait;
        permitted.LandscapeLeft = !isPortrait;
        permitted.LandscapeRight = !isPortrait;
    }
    engine::ScreenOrientation::SetPermitted(permitted);
}

} // namespace klondike
