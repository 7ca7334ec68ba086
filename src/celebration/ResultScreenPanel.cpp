/*
 * Carries a win from the round's end to the paid coins. OnGameFinish stores the payment and marks
 * a result as due; the end of the show uses up that mark and, after the rating step, calls Show,
 * which opens the offer. While it is open a video can double the amount, and OnContinue closes it,
 * credits the record and starts the next game. The flags offered, videoPending and bonusRewarded,
 * together with resultNumber, decide which presses and reports still count.
 */
#include "celebration/ResultScreenPanel.h"

#include "celebration/AllCardsAnimManager.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "logic/CommonHelper.h"
#include "retention/AppRatePopups.h"
#include "retention/Sharing.h"
#include "round/RoundController.h"
#include "services/AdsManager.h"
#include "services/CoveringPanel.h"
#include "services/GameAnalytics.h"
#include "ui/BackButtonManager.h"
#include "ui/Localization.h"
#include "ui/PanelShowBase.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Tween.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

namespace klondike {

int32_t ResultScreenPanel::CoinsForWin(bool winningDeal)
{
    const GameConfig* config = GameConfig::Config();
    // Stands in when no config is available, so the lookup below works either way.
    const GameConfig defaults;
    const GameConfig& c = config ? *config : defaults;
    return winningDeal ? c.CoinsForFinishWinning : c.CoinsForFinishRandom;
}

void ResultScreenPanel::Start()
{
    buttons.Bind(Continue, [this] { OnContinue(); });
    buttons.Bind(Coins2x, [this] { OnCoins2x(); });
    buttons.Bind(Share, [this] { OnShare(); });
    if (RoundController* round = RoundController::Instance())
        gameFinish = round->OnGameFinish.SubscribeScoped([this] { OnGameFinish(); });
    if (AllCardsAnimManager* shows = AllCardsAnimManager::Instance())
        animationFinish = shows->OnAnimationFinish.SubscribeScoped([this] { OnAllCardsAnimFinish(); });
    CreditCoinsOfAnEarlierGame();
}

void ResultScreenPanel::OnDestroy()
{
    if (BackButtonManager* back = BackButtonManager::Instance())
        back->RemoveAll(this);
}

void ResultScreenPanel::CreditCoinsOfAnEarlierGame()
{
    if (GameData::PendingCoins() <= 0)
        return;
    const int32_t credited = GameData::CreditPendingCoins();
    engine::Log::Info(fmt::format("ResultScreenPanel: credited the {} coins of a game won before the last stop", credited));
}

void ResultScreenPanel::OnGameFinish()
{
    const RoundController* round = RoundController::Instance();
    const int32_t coins = CoinsForWin(round && round->State.WinningDeal);
    // In the record from now on: a game that stops before Continue pays them at its next start.
    GameData::SetPendingCoins(coins);
    resultDue = true;
}

void ResultScreenPanel::OnAllCardsAnimFinish()
{
    // One result per win, whichever way its show ended and however often the end was reported.
    if (!resultDue)
        return;
    resultDue = false;
    // The prompt may answer after this panel is gone, so the callback looks the panel up again
    // instead of holding a plain pointer.
    engine::Ref<ResultScreenPanel> self(this);
    AppRatePopups::TryToShow([self] {
        if (ResultScreenPanel* panel = self.Get())
            panel->Show();
    });
}

void ResultScreenPanel::Show()
{
    // A second call while a result is open would reset giveCoins and undo a doubling.
    if (offered)
        return;
    const RoundController* round = RoundController::Instance();
    giveCoins = CoinsForWin(round && round->State.WinningDeal);
    bonusRewarded = false;
    offered = true;
    videoPending = false;
    ++resultNumber;
    GameData::SetPendingCoins(giveCoins);
    if (MovesCount)
        MovesCount->SetText(std::to_string(round ? round->GetMovesCount() : 0));
    if (TimeValue)
        TimeValue->SetText(CommonHelper::ToTimeText(round ? round->GetGameTime() : 0.0f));
    if (CoinsValue)
        CoinsValue->SetText(std::to_string(giveCoins));
    if (CoinIcon)
        CoinIcon->GetTransform().SetLocalScale({1, 1, 1});
    engine::Log::Info(fmt::format("ResultScreenPanel: shown, {} coins for a {} deal", giveCoins,
        round && round->State.WinningDeal ? "winnable" : "random"));
    ShowCoveringPanel(PanelShow.Get(), *this);
}

void ResultScreenPanel::Hide()
{
    HideCoveringPanel(PanelShow.Get(), *this);
}

void ResultScreenPanel::Update()
{
    // Written in each update from giveCoins, so a doubled amount appears without the video
    // callback touching the text.
    if (CoinsValue)
        CoinsValue->SetText(std::to_string(giveCoins));
    if (Coins2x) {
        const AdsManager* ads = AdsManager::Instance();
        // Mirrors the checks in OnCoins2x; polled because a video can become available while the
        // panel is open.
        const bool clickable = offered && !bonusRewarded && !videoPending && ads && ads->IsRewardedVideoLoaded();
        if (Coins2x->IsInteractable() != clickable)
            Coins2x->SetInteractable(clickable);
    }
}

void ResultScreenPanel::OnContinue()
{
    if (!offered)
        return;
    // Cleared before anything is paid, so a repeated press stops at the check above and a late
    // video report is dropped.
    offered = false;
    // Pays what the record holds, which a doubling has already raised; giveCoins is not read here.
    GameData::CreditPendingCoins();
    if (RoundController* round = RoundController::Instance()) {
        round->NewGameLikePrevious();
        GameAnalytics::ContinueGame(round->State.WinningDeal);
    }
    Hide();
}

void ResultScreenPanel::OnCoins2x()
{
    if (!offered || bonusRewarded || videoPending)
        return;
    // Counts the press even when no video can be shown.
    GameAnalytics::PressOnDoubleCoins();
    AdsManager* ads = AdsManager::Instance();
    if (!ads || !ads->IsRewardedVideoLoaded())
        return;
    ads->HideBanner();
    // Set before the call, so a report that comes at once can clear it again.
    videoPending = true;
    engine::Ref<ResultScreenPanel> self(this);
    const int32_t result = resultNumber;
    ads->ShowRewardedVideo([self, result](bool earned) {
        if (ResultScreenPanel* panel = self.Get())
            panel->OnRewardedVideoFinish(earned, result);
    });
}

void ResultScreenPanel::OnRewardedVideoFinish(bool earned, int32_t result)
{
    // For example, a video starts for result 1, the player continues and wins again, and result 2
    // is shown. The late report carries 1, so it neither doubles result 2 nor clears its
    // videoPending.
    if (!offered || result != resultNumber) {
        engine::Log::Info("ResultScreenPanel: a rewarded video reported after its result screen closed; nothing changes");
        return;
    }
    videoPending = false;
    if (earned && !bonusRewarded) {
        bonusRewarded = true;
        // Doubled in 64 bits and capped: 1500000000 would give 3000000000, beyond int32_t, and
        // becomes 2147483647.
        giveCoins = static_cast<int32_t>(std::min<int64_t>(int64_t{giveCoins} * 2, std::numeric_limits<int32_t>::max()));
        // The record must follow giveCoins, since OnContinue credits the record.
        GameData::SetPendingCoins(giveCoins);
        PopCoin();
    }
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowBanner();
}

void ResultScreenPanel::PopCoin()
{
    engine::GameObject* coin = CoinIcon.Get();
    if (!coin)
        return;
    // Ends a pop still running and restores scale 1, so the new one does not start from a
    // half-grown coin.
    engine::Tweens::Kill(coin);
    coin->GetTransform().SetLocalScale({1, 1, 1});
    engine::Tweens::Scale(coin->GetTransform(), CoinsPopScale, CoinsPopTime).SetLoops(1, engine::LoopType::PingPong);
}

void ResultScreenPanel::OnShare()
{
    if (!offered)
        return;
    std::shared_ptr<engine::Texture> picture = engine::Resources::Load<engine::Texture>(SharingImage);
    Sharing::Share(Localization::Get("share_result_text"), picture.get());
    // Drops this reference before the unload; while it is held, the picture would still count as
    // in use.
    picture.reset();
    engine::Resources::UnloadUnusedAssets(); // the cache holds the picture's last reference
}

} // namespace klondike
