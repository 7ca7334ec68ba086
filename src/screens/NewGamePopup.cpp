#include "screens/NewGamePopup.h"

#include "round/RoundController.h"
#include "services/GameAnalytics.h"
#include "services/Interstitials.h"
#include "ui/BackButtonManager.h"
#include "ui/PanelShowBase.h"

#include "engine/core/Object.h"

namespace klondike {

void NewGamePopup::Start()
{
    for (const engine::Ref<engine::Button>& close : CloseButtons)
        buttons.Bind(close, [this] { OnClose(); });
    buttons.Bind(WinningGame, [this] { OnWinningGame(); });
    buttons.Bind(RandomGame, [this] { OnRandomGame(); });
}

void NewGamePopup::OnDestroy()
{
    if (BackButtonManager* back = BackButtonManager::Instance())
        back->RemoveAll(this);
}

bool NewGamePopup::IsShown() const { return PanelShow && PanelShow->IsShown(); }

void NewGamePopup::Show()
{
    if (PanelShow)
        PanelShow->Show();
    if (BackButtonManager* back = BackButtonManager::Instance())
        back->Push(this);
}

void NewGamePopup::Hide()
{
    if (PanelShow)
        PanelShow->Hide();
    if (BackButtonManager* back = BackButtonManager::Instance())
        back->Pop(this);
}

void NewGamePopup::Choose(bool forEasyMode)
{
    // The popup may be gone by the time a long advertisement ends (the scene was left meanwhile).
    engine::Ref<NewGamePopup> self(this);
    Interstitials::ShowIfDue([self, forEasyMode] {
        if (NewGamePopup* popup = self.Get())
            popup->OnInterstitialFinish(forEasyMode);
    });
}

void NewGamePopup::OnInterstitialFinish(bool forEasyMode)
{
    Hide();
    if (RoundController* round = RoundController::Instance()) {
        if (forEasyMode)
            round->NewGameWinning();
        else
            round->NewGameRandom();
    }
    GameAnalytics::StartNewGame(forEasyMode);
}

} // namespace klondike
