#include "ui/PopupQuestionPanel.h"

#include "ui/BackButtonManager.h"
#include "ui/Localization.h"
#include "ui/PanelShowBase.h"

#include "engine/ui/Text.h"

#include <utility>

namespace klondike {

void PopupQuestionPanel::Start()
{
    buttons.Bind(YesButton, [this] { OnYes(); });
    buttons.Bind(NoButton, [this] { OnNo(); });
}

void PopupQuestionPanel::OnDestroy()
{
    if (BackButtonManager* back = BackButtonManager::Instance())
        back->RemoveAll(this);
}

bool PopupQuestionPanel::IsVisible() const { return PanelShow && PanelShow->IsShown(); }

void PopupQuestionPanel::Show(const std::string& text, const std::string& buttonYes, const std::string& buttonNo,
    std::function<void()> onYes, std::function<void()> onNo)
{
    if (Title)
        Title->SetText(Localization::Get(text));
    if (YesText)
        YesText->SetText(Localization::Get(buttonYes));
    if (NoText)
        NoText->SetText(Localization::Get(buttonNo));
    callbackYes = std::move(onYes);
    callbackNo = std::move(onNo);
    awaitingAnswer = true;
    if (PanelShow)
        PanelShow->Show();
    if (BackButtonManager* back = BackButtonManager::Instance())
        back->Push(this);
}

void PopupQuestionPanel::Hide()
{
    if (PanelShow)
        PanelShow->Hide();
    if (BackButtonManager* back = BackButtonManager::Instance())
        back->Pop(this);
}

void PopupQuestionPanel::Answer(bool yes)
{
    if (!awaitingAnswer)
        return;
    awaitingAnswer = false;
    std::function<void()> onYes = std::exchange(callbackYes, {});
    std::function<void()> onNo = std::exchange(callbackNo, {});
    Hide();
    RunAnswer("QuestionPopup", yes ? onYes : onNo);
}

} // namespace klondike
