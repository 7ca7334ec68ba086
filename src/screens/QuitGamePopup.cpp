#include "screens/QuitGamePopup.h"

#include "ui/BackButtonManager.h"
#include "ui/PanelShowBase.h"

#include "engine/base/Log.h"
#include "engine/core/AppServices.h"

namespace klondike {

void QuitGamePopup::Start()
{
    for (const engine::Ref<engine::Button>& close : CloseButtons)
        buttons.Bind(close, [this] { OnClose(); });
    buttons.Bind(Yes, [this] { OnYes(); });
    if (BackButtonManager* back = BackButtonManager::Instance())
        back->Push(this); // the permanent bottom entry
    else
        engine::Log::Error("QuitGamePopup: there is no BackButtonManager, the back key cannot reach the quit popup");
}

void QuitGamePopup::OnDestroy()
{
    if (BackButtonManager* back = BackButtonManager::Instance())
        back->RemoveAll(this);
}

bool QuitGamePopup::IsShown() const { return PanelShow && PanelShow->IsShown(); }

void QuitGamePopup::Show()
{
    if (PanelShow)
        PanelShow->Show();
    if (BackButtonManager* back = BackButtonManager::Instance()) {
        back->Push(this);
        ++shownEntries;
    }
}

void QuitGamePopup::Hide()
{
    if (PanelShow)
        PanelShow->Hide();
    // Only an entry pushed by Show is popped: the permanent one stays even when the key comes again
    // while the popup is still fading out.
    BackButtonManager* back = BackButtonManager::Instance();
    if (back && shownEntries > 0 && back->Top() == this) {
        back->Pop(this);
        --shownEntries;
    }
}

void QuitGamePopup::OnYes()
{
    Hide();
    engine::Log::Info("QuitGamePopup: the player leaves the game");
    engine::AppServices::Quit();
}

void QuitGamePopup::OnBackButton()
{
    if (IsShown() && shownEntries > 0)
        Hide();
    else
        Show();
}

} // namespace klondike
