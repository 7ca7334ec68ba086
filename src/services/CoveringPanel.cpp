#include "services/CoveringPanel.h"

#include "services/AdsManager.h"
#include "ui/BackButtonManager.h"
#include "ui/PanelShowBase.h"

namespace klondike {

void ShowCoveringPanel(PanelShowBase* show, IBackButtonHandler& panel)
{
    if (show)
        show->Show();
    if (BackButtonManager* back = BackButtonManager::Instance())
        back->Push(&panel);
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowBanner();
}

void HideCoveringPanel(PanelShowBase* show, IBackButtonHandler& panel)
{
    if (show)
        show->Hide();
    if (BackButtonManager* back = BackButtonManager::Instance())
        back->Pop(&panel);
    if (AdsManager* ads = AdsManager::Instance())
        ads->HideBanner();
}

} // namespace klondike
