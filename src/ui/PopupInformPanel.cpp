#include "ui/PopupInformPanel.h"

#include "ui/BackButtonManager.h"
#include "ui/Localization.h"
#include "ui/PanelShowBase.h"

#include "engine/ui/Text.h"

#include <utility>

namespace klondike {

void PopupInformPanel::Start()
{
    buttons.Bind(OkButton, [this] { OnOk(); });
}

void PopupInformPanel::OnDestroy()
{
    if (BackButtonManager* back = BackButtonManager::Instance())
        back->RemoveAll(this);
}

bool PopupInformPanel::IsVisible() const { return PanelShow && PanelShow->IsShown(); }

void PopupInformPanel::Show(const std::string& text, const std::string& buttonOk, std::function<void()> onOk)
{
    if (Title)
        Title->SetText(Localization::Get(text));
    if (OkText)
        OkText->SetText(Localization::Get(buttonOk));
    callbackOk = std::move(onOk);
    awaitingAnswer = true;
    if (PanelShow)
        PanelShow->Show();
    if (BackButtonManager* back = BackButtonManager::Instance())
        back->Push(this);
}

void PopupInformPanel::Hide()
{
    if (PanelShow)
        PanelShow->Hide();
    if (BackButtonManager* back = BackButtonManager::Instance())
        back->Pop(this);
}

void PopupInformPanel::OnOk()
{
    if (!awaitingAnswer)
        return;
    awaitingAnswer = false;
    std::function<void()> onOk = std::exchange(callbackOk, {});
    Hide();
    RunAnswer("InfoPopup", onOk);
}

} // namespace klondike
