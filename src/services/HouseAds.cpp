#include "services/HouseAds.h"

#include "ui/BackButtonManager.h"
#include "ui/Localization.h"
#include "ui/PanelShowBase.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <utility>

namespace klondike {
namespace {

void SetActive(engine::Component* component, bool active)
{
    if (component)
        component->Owner().SetActive(active);
}

// Runs and forgets a stored handler, so a second call does nothing.
void RunOnce(std::function<void()>& handler)
{
    if (std::function<void()> run = std::exchange(handler, {}))
        run();
}

} // namespace

void HouseAds::Start()
{
    buttons.Bind(InterstitialClose, [this] { CloseInterstitial(); });
    buttons.Bind(RewardedClose, [this] { CloseRewardedVideo(); });
}

void HouseAds::OnDestroy()
{
    if (BackButtonManager* back = BackButtonManager::Instance())
        back->RemoveAll(this);
}

void HouseAds::SetBannerShown(bool shown)
{
    if (!BannerPanel || BannerPanel->IsShown() == shown)
        return;
    if (shown)
        BannerPanel->Show();
    else
        BannerPanel->Hide();
}

bool HouseAds::IsInterstitialShown() const { return InterstitialPanel && InterstitialPanel->IsShown(); }
bool HouseAds::IsRewardedVideoShown() const { return RewardedPanel && RewardedPanel->IsShown(); }

void HouseAds::CloseShownAds()
{
    if (interstitialClosed)
        CloseInterstitial();
    if (videoClosed)
        CloseRewardedVideo();
}

void HouseAds::ShowInterstitial(std::function<void()> onClosed)
{
    CloseShownAds();
    interstitialClosed = std::move(onClosed);
    SetActive(InterstitialClose.Get(), false);
    SetActive(InterstitialCountdown.Get(), true);
    if (InterstitialPanel)
        InterstitialPanel->Show();
    if (BackButtonManager* back = BackButtonManager::Instance())
        back->Push(this);
    interstitialCount = StartRoutine(CountDownInterstitial());
}

void HouseAds::ShowRewardedVideo(std::function<void()> onWatched, std::function<void()> onClosed)
{
    CloseShownAds();
    videoWatched = std::move(onWatched);
    videoClosed = std::move(onClosed);
    if (RewardedPanel)
        RewardedPanel->Show();
    if (BackButtonManager* back = BackButtonManager::Instance())
        back->Push(this);
    videoCount = StartRoutine(CountDownRewardedVideo());
}

void HouseAds::OnBackButton()
{
    if (videoClosed) {
        CloseRewardedVideo();
        return;
    }
    if (InterstitialClose && InterstitialClose->Owner().ActiveSelf())
        CloseInterstitial();
}

void HouseAds::ShowCount(engine::Text* label, const std::string& tag, int seconds)
{
    if (!label)
        return;
    std::string text = Localization::Get(tag);
    if (const size_t at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, std::to_string(seconds));
    label->SetText(std::move(text));
}

engine::Routine HouseAds::CountDownInterstitial()
{
    for (int left = static_cast<int>(InterstitialSeconds); left > 0; --left) {
        ShowCount(InterstitialCountdown.Get(), "ad_close_in", left);
        co_await engine::WaitSeconds(1);
    }
    SetActive(InterstitialCountdown.Get(), false);
    SetActive(InterstitialClose.Get(), true);
}

engine::Routine HouseAds::CountDownRewardedVideo()
{
    for (int left = static_cast<int>(RewardedSeconds); left > 0; --left) {
        ShowCount(RewardedCountdown.Get(), "ad_reward_in", left);
        co_await engine::WaitSeconds(1);
    }
    ShowCount(RewardedCountdown.Get(), "ad_reward_earned", 0);
    RunOnce(videoWatched);
}

void HouseAds::CloseInterstitial()
{
    StopRoutine(interstitialCount);
    if (InterstitialPanel)
        InterstitialPanel->Hide();
    if (BackButtonManager* back = BackButtonManager::Instance())
        back->Pop(this);
    RunOnce(interstitialClosed);
}

void HouseAds::CloseRewardedVideo()
{
    StopRoutine(videoCount);
    videoWatched = {};
    if (RewardedPanel)
        RewardedPanel->Hide();
    if (BackButtonManager* back = BackButtonManager::Instance())
        back->Pop(this);
    RunOnce(videoClosed);
}

} // namespace klondike
