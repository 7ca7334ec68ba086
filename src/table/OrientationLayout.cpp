#include "table/OrientationLayout.h"

#include "table/OrientationManager.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace klondike {

void RectPlacement::ApplyTo(engine::RectTransform& rect) const
{
    rect.SetAnchors(AnchorMin, AnchorMax);
    rect.SetPivot(Pivot);
    rect.SetSizeDelta(SizeDelta);
    rect.SetAnchoredPosition(AnchoredPosition);
}

void OrientationLayout::Start()
{
    OrientationManager* orientation = OrientationManager::Instance();
    if (!orientation)
        return;
    subscription = orientation->OnOrientationChange.SubscribeScoped([this] {
        if (const OrientationManager* manager = OrientationManager::Instance())
            Apply(manager->IsPortrait());
    });
    Apply(orientation->IsPortrait());
}

void OrientationLayout::Apply(bool portrait)
{
    if (Canvas) {
        const engine::Vec2 reference = portrait ? PortraitReference : LandscapeReference;
        const bool widerThanReference = static_cast<float>(engine::Screen::Width()) * reference.y >
            static_cast<float>(engine::Screen::Height()) * reference.x;
        Canvas->SetReferenceResolution(reference);
        Canvas->SetMatchWidthOrHeight(widerThanReference ? 1.0f : 0.0f);
    }
    for (const Entry& entry : Entries) {
        if (!entry.Rect)
            continue;
        if (entry.In != Shown::Both)
            entry.Rect->Owner().SetActive(entry.In == (portrait ? Shown::PortraitOnly : Shown::LandscapeOnly));
        (portrait ? entry.Portrait : entry.Landscape).ApplyTo(*entry.Rect);
    }
}

} // namespace klondike
