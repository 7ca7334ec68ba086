#include "ui/Tooltip.h"

#include "ui/BackButtonManager.h"
#include "ui/Localization.h"

#include "engine/base/Log.h"
#include "engine/core/Ease.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace klondike {

void Tooltip::Start()
{
    if (CurtainsButton)
        curtainsRect = CurtainsButton->Owner().GetComponent<engine::RectTransform>();
    buttons.Bind(CurtainsButton, [this] { Hide(); });
    if (Content && !everShown)
        Content->SetActive(false);
}

void Tooltip::OnDestroySingleton()
{
    if (BackButtonManager* back = BackButtonManager::Instance())
        back->RemoveAll(this);
}

bool Tooltip::IsShown() const { return Content && Content->ActiveSelf(); }

void Tooltip::Show(const std::string& text, engine::Vec2 screenPos, bool rightSide)
{
    if (!curtainsRect && CurtainsButton) // shown before its first frame
        curtainsRect = CurtainsButton->Owner().GetComponent<engine::RectTransform>();
    if (!Content || !Panel || !Text || !curtainsRect) {
        engine::Log::Error("Tooltip: its content, curtains, box or text is not set");
        return;
    }
    Content->SetActive(true);
    everShown = true;
    if (engine::Canvas* canvas = Panel->GetCanvas())
        canvas->UpdateLayout(); // the curtain takes the canvas's size, also before the first drawing
    Text->SetText(Localization::Get(text));
    if (BackButtonManager* back = BackButtonManager::Instance())
        back->Push(this);
    FitPanelToText();
    PutPanel(screenPos, rightSide);

    engine::Transform& box = Panel->GetTransform();
    engine::Tweens::Kill(&box.Owner());
    if (PanelAlpha)
        engine::Tweens::Kill(&PanelAlpha->Owner());
    box.SetLocalScale({1, 0.001f, 1});
    engine::Tweens::ScaleY(box, 1, PanelAnimTime).SetEase(engine::Ease::InOutCubic);
    if (PanelAlpha) {
        PanelAlpha->SetAlpha(0);
        engine::Tweens::Fade(*PanelAlpha, 1, PanelAnimTime).SetEase(engine::Ease::InOutCubic);
    }
}

void Tooltip::Show(const std::string& text, const engine::RectTransform& rect, bool rightSide)
{
    if (engine::Canvas* canvas = rect.GetCanvas())
        canvas->UpdateLayout(); // where it lies now, not where the last drawing left it
    const std::optional<std::array<engine::Vec2, 4>> corners = rect.ScreenCorners();
    if (!corners) {
        engine::Log::Error("Tooltip: the rectangle '" + rect.Owner().Name() + "' is on no canvas");
        return;
    }
    Show(text, rightSide ? (*corners)[2] : (*corners)[3], rightSide);
}

void Tooltip::Hide()
{
    if (Content)
        Content->SetActive(false);
    if (BackButtonManager* back = BackButtonManager::Instance())
        back->Pop(this);
}

// The text is laid out at the widest the box allows, and the box then takes the size of the lines.
void Tooltip::FitPanelToText()
{
    Panel->SetAnchors({0, 0}, {0, 0});
    Panel->SetSizeDelta({MaxTextWidth + Padding.x, Panel->SizeDelta().y});
    const engine::Vec2 text = Text->PreferredSize();
    // A unit to spare, so the widest line is not wrapped again at exactly its own width.
    Panel->SetSizeDelta({std::ceil(text.x) + 1 + Padding.x, std::ceil(text.y) + Padding.y});
}

void Tooltip::PutPanel(engine::Vec2 screenPos, bool rightSide)
{
    const engine::Vec2 canvas = curtainsRect->Size();
    const engine::Vec2 box = Panel->Size();
    const engine::Vec2 p{canvas.x * screenPos.x / static_cast<float>(engine::Screen::Width()),
        canvas.y * screenPos.y / static_cast<float>(engine::Screen::Height())};
    const engine::Vec2 pivot{rightSide ? 0.0f : 1.0f, 0};
    Panel->SetAnchors({0, 0}, {0, 0});
    Panel->SetPivot(pivot);

    const float left = std::max(0.0f, -(p.x - box.x * pivot.x));
    const float right = std::max(0.0f, p.x + box.x * (1 - pivot.x) - canvas.x);
    const float top = std::max(0.0f, p.y + box.y - canvas.y);
    const engine::Vec2 position{p.x + left - right, p.y - top};
    Panel->SetAnchoredPosition(position);

    if (Arrow) {
        const float boxLeft = position.x - box.x * pivot.x;
        const float inset = std::min(ArrowInset, box.x / 2);
        Arrow->SetAnchors({0, 0}, {0, 0});
        Arrow->SetAnchoredPosition({std::clamp(p.x - boxLeft, inset, box.x - inset), 0});
    }
}

} // namespace klondike
