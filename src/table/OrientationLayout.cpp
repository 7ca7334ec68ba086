#include "table/OrientationLayout.h"

#include "table/OrientationManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace klondike {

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
    if (Canvas)
        Canvas->SetReferenceResolution(portrait ? PortraitReference : LandscapeReference);
    for (const Entry& entry : Entries) {
        if (!entry.Rect)
            continue;
        if (entry.In != Shown::Both)
            entry.Rect->Owner().SetActive(entry.In == (portrait ? Shown::PortraitOnly : Shown::LandscapeOnly));
        const RectPlacement& place = portrait ? entry.Portrait : entry.Landscape;
        entry.Rect->SetAnchors(place.AnchorMin, place.AnchorMax);
        entry.Rect->SetPivot(place.Pivot);
        entry.Rect->SetSizeDelta(place.SizeDelta);
        entry.Rect->SetAnchoredPosition(place.AnchoredPosition);
    }
}

} // namespace klondike
