#include "ui/Toast.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace klondike {

void Toast::Show(const std::string& text)
{
    if (!Content || !Group || !Label)
        return;
    engine::Tweens::Kill(&Group->Owner());
    Label->SetText(text);
    Content->SetActive(true);
    Group->SetAlpha(0);
    engine::Tweens::Fade(*Group, 1, FadeInTime);
    engine::Tweens::Fade(*Group, 0, FadeOutTime).SetDelay(FadeInTime + StayTime).OnComplete([content = Content] {
        if (content)
            content->SetActive(false);
    });
}

bool Toast::IsShown() const { return Content && Content->ActiveSelf(); }

std::string Toast::Message() const { return Label ? Label->GetText() : std::string(); }

} // namespace klondike
