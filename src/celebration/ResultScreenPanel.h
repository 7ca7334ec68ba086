#pragma once

#include "ui/ButtonBindings.h"
#include "ui/IBackButtonHandler.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <string>

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace klondike {

class PanelShowBase;

// The result of a won round, shown once its win show is over (and after the rating prompt when one is
// due): the moves, the playing time and the coins it pays, which a rewarded video can double; Share sends
// a picture with a text, and Continue credits the coins and deals the next deal of the same kind.
//
// The coins are credited exactly once. From the moment of the win they wait in the player's record
// (GameData::PendingCoins), doubled there when the video pays; Continue moves them to the balance in one
// write, and a game that stops before Continue credits them when the scene next starts. Continue and
// Coins2x answer only while the result is offered (their first press), a second video cannot start while
// one is out, the coins double at most once, and a video's report that comes after Continue is dropped.
//
// The component is active from the scene's start, its content hidden by PanelShow. While it is shown the
// back key does nothing: the only way on is Continue. Main thread.
class ResultScreenPanel : public engine::Component, public IBackButtonHandler {
public:
    // Set in the scene.
    engine::Ref<PanelShowBase> PanelShow;
    engine::Ref<engine::Button> Continue;
    engine::Ref<engine::Button> Share;
    // The resource path of the picture attached when sharing: it is loaded for the share and released after
    // it, as nothing else shows it.
    std::string SharingImage;
    engine::Ref<engine::Button> Coins2x;
    engine::Ref<engine::Text> MovesCount;
    engine::Ref<engine::Text> TimeValue;
    engine::Ref<engine::Text> CoinsValue;
    engine::Ref<engine::GameObject> CoinIcon; // pops when the coins double
    float CoinsPopTime = 0.3f;  // seconds of the pop out (and as many back)
    float CoinsPopScale = 1.2f; // the coin's scale at the top of the pop

    // The coins Continue credits, and whether the video doubled them, for the result on offer.
    int32_t giveCoins = 0;
    bool bonusRewarded = false;

    // The coins a won deal pays: CoinsForFinishWinning for a deal made to be winnable, else
    // CoinsForFinishRandom.
    static int32_t CoinsForWin(bool winningDeal);

    void Show();
    void Hide();
    // A result is on offer: from Show until Continue.
    bool IsOffered() const { return offered; }
    // A rewarded video started from here has not reported yet.
    bool IsVideoPending() const { return videoPending; }

    void OnContinue();
    void OnCoins2x();
    void OnShare();
    // The win show's end: the rating prompt when due, then Show.
    void OnAllCardsAnimFinish();
    void OnBackButton() override {}

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnGameFinish();
    void OnRewardedVideoFinish(bool earned, int32_t result);
    void PopCoin();
    static void CreditCoinsOfAnEarlierGame();

    bool offered = false;
    // The round was won and its result is still to be shown: one show's end shows it, a second finds
    // nothing to show.
    bool resultDue = false;
    bool videoPending = false;
    int32_t resultNumber = 0; // counts the results shown, so a video's report finds its own
    ButtonBindings buttons;
    engine::Subscription gameFinish;
    engine::Subscription animationFinish;
};

} // namespace klondike
