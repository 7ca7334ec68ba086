#pragma once

#include "ui/ButtonBindings.h"
#include "ui/IBackButtonHandler.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace klondike {

class PanelShowBase;

// The game's own ads, which the desktop ad SDK shows (the HouseAdScreen it draws on): a banner strip at the
// bottom of the screen; an interstitial, a full-screen panel whose close button appears after a countdown
// of InterstitialSeconds; a rewarded video, a panel counting down RewardedSeconds, watched once the count
// runs out, and closable at any time (closing it earlier watches nothing). Each close button is named
// "CloseAd". While a full-screen ad shows, the back key closes it when its close button is there and
// otherwise does nothing. The countdowns are routines of this component, so they stop when it goes; it sits
// on an object that stays active. Main thread.
class HouseAds : public engine::Component, public IBackButtonHandler {
public:
    static constexpr float InterstitialSeconds = 3;
    static constexpr float RewardedSeconds = 5;

    // Set in the scene.
    engine::Ref<PanelShowBase> BannerPanel;
    engine::Ref<PanelShowBase> InterstitialPanel;
    engine::Ref<PanelShowBase> RewardedPanel;
    engine::Ref<engine::Text> InterstitialCountdown; // "Close in 3", hidden once the close button shows
    engine::Ref<engine::Button> InterstitialClose;
    engine::Ref<engine::Text> RewardedCountdown; // "Reward in 5", then "Reward earned"
    engine::Ref<engine::Button> RewardedClose;

    void SetBannerShown(bool shown);
    // A full-screen ad already showing is closed first, as if the player had closed it.
    void ShowInterstitial(std::function<void()> onClosed);
    void ShowRewardedVideo(std::function<void()> onWatched, std::function<void()> onClosed);

    bool IsInterstitialShown() const;
    bool IsRewardedVideoShown() const;

    void OnBackButton() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine CountDownInterstitial();
    engine::Routine CountDownRewardedVideo();
    void CloseInterstitial();
    void CloseRewardedVideo();
    void CloseShownAds();
    static void ShowCount(engine::Text* label, const std::string& tag, int seconds);

    std::function<void()> interstitialClosed;
    std::function<void()> videoWatched;
    std::function<void()> videoClosed;
    engine::RoutineHandle interstitialCount;
    engine::RoutineHandle videoCount;
    ButtonBindings buttons;
};

} // namespace klondike
