/*
 * Runs the consent question: Show and Hide move the panel together with its back-key entry, and
 * OnYes hides the popup, clears the consent and loads the consent screen, in that order.
 */
#include "screens/WithdrawConsentPopup.h"

#include "data/GameData.h"
#include "round/SceneLoader.h"
#include "ui/BackButtonManager.h"
#include "ui/PanelShowBase.h"

#include "engine/ui/Button.h"

namespace klondike {

void WithdrawConsentPopup::Start()
{
    for (const engine::Ref<engine::Button>& close : CloseButtons)
        buttons.Bind(close, [this] { OnClose(); });
    buttons.Bind(Yes, [this] { OnYes(); });
}

void WithdrawConsentPopup::OnDestroy()
{
    if (BackButtonManager* back = BackButtonManager::Instance())
        back->RemoveAll(this);
}

bool WithdrawConsentPopup::IsShown() const { return PanelShow && PanelShow->IsShown(); }

void WithdrawConsentPopup::Show()
{
    if (PanelShow)
        PanelShow->Show();
    if (BackButtonManager* back = BackButtonManager::Instance())
        back->Push(this);
}

void WithdrawConsentPopup::Hide()
{
    if (PanelShow)
        PanelShow->Hide();
    if (BackButtonManager* back = BackButtonManager::Instance())
        back->Pop(this);
}

void WithdrawConsentPopup::OnYes()
{
    if (withdrawn)
        return;
    // Nothing sets this back to false, so one popup object accepts a single Yes even if it is
    // shown again.
    withdrawn = true;
    if (Yes)
        Yes->SetInteractable(false);
    Hide();
    // Cleared before the load is requested, so the next screen already reads the consent as
    // withdrawn.
    GameData::SetConsent(false);
    SceneLoader::LoadGdpr();
}

} // namespace klondike
