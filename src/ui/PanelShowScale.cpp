#include "ui/PanelShowScale.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/ui/CanvasGroup.h"

#include <fmt/format.h>

namespace klondike {

bool PanelShowScale::IsShown() const { return Content && Content->ActiveSelf(); }

void PanelShowScale::StopMotion()
{
    if (Curtains)
        engine::Tweens::Kill(&Curtains->Owner());
    if (Panel)
        engine::Tweens::Kill(Panel.Get());
}

void PanelShowScale::Show()
{
    if (!Content || !Curtains || !Panel) {
        engine::Log::Error(fmt::format("PanelShowScale on '{}' is missing its content, curtains or window", Owner().Name()));
        return;
    }
    StopMotion();
    hiding = false;
    Content->SetActive(true);
    Curtains->SetAlpha(0);
    Panel->GetTransform().SetLocalScale({HiddenScale, HiddenScale, HiddenScale});
    engine::Tweens::Fade(*Curtains, 1, AppearTime);
    engine::Tweens::Scale(Panel->GetTransform(), 1.0f, AppearTime).SetEase(TweenType);
}

void PanelShowScale::Hide()
{
    if (!Content || !Curtains || !Panel)
        return;
    StopMotion();
    hiding = true;
    Curtains->SetAlpha(1);
    Panel->GetTransform().SetLocalScale({1, 1, 1});
    engine::Tweens::Fade(*Curtains, 0, DisappearTime);
    engine::Tweens::Scale(Panel->GetTransform(), HiddenScale, DisappearTime).OnComplete([self = engine::Ref<PanelShowScale>(this), content = Content] {
        if (self)
            self->hiding = false;
        if (content)
            content->SetActive(false);
    });
}

} // namespace klondike
