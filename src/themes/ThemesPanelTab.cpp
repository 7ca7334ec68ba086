/*
 * Passes a tap to the panel, which calls back Select or SelectImmediately on the chosen tab and
 * Deselect on the others.
 */
#include "themes/ThemesPanelTab.h"

#include "themes/ThemesPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/ui/Image.h"

namespace klondike {

void ThemesPanelTab::Start()
{
    buttons.Bind(Btn, [this] { OnClick(); });
}

void ThemesPanelTab::OnClick()
{
    if (Panel)
        Panel->OnTabSelect(this);
}

void ThemesPanelTab::StartSelection(float scale)
{
    if (BtnBackground)
        BtnBackground->SetColor(SelectedColor);
    GetTransform().SetLocalScale({scale, scale, scale});
    // Ends a grow motion still running, which would otherwise go on changing the scale just set.
    engine::Tweens::Kill(&Owner());
    GetTransform().SetAsLastSibling();
}

void ThemesPanelTab::Select()
{
    StartSelection(1);
    // Started after StartSelection, whose Kill would end it.
    engine::Tweens::Scale(GetTransform(), SelectedScale, SelectedAnimationTime).SetEase(engine::Ease::OutCubic);
}

void ThemesPanelTab::SelectImmediately()
{
    StartSelection(SelectedScale);
}

void ThemesPanelTab::Deselect()
{
    if (BtnBackground)
        BtnBackground->SetColor(NormalColor);
    GetTransform().SetLocalScale({1, 1, 1});
    engine::Tweens::Kill(&Owner());
}

} // namespace klondike
