/*
 * Shapes and places the leaf emitter when the component is enabled and again on each orientation
 * change. Both go through OnOrientationChange, which picks the numbers for SetShape.
 */
#include "themes/BackgroundTree.h"

#include "table/OrientationManager.h"
#include "themes/BackgroundView.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

namespace klondike {
namespace {

bool IsPortrait()
{
    if (const OrientationManager* orientation = OrientationManager::Instance())
        return orientation->IsPortrait();
    // Stands in when there is no orientation manager; a square screen counts as landscape.
    return engine::Screen::Width() < engine::Screen::Height();
}

} // namespace

void BackgroundTree::OnEnable()
{
    if (OrientationManager* orientation = OrientationManager::Instance())
        orientationChange = orientation->OnOrientationChange.SubscribeScoped([this] { OnOrientationChange(); });
    pace = engine::FramePace::Ambient(Owner(), LeavesFrameRate);
    // The subscription tells only of later changes, so the present orientation is applied here.
    OnOrientationChange();
}

void BackgroundTree::OnDisable()
{
    orientationChange.Reset();
    pace.Reset();
}

void BackgroundTree::OnOrientationChange()
{
    if (IsPortrait())
        SetShape(PortraitRadius, PortraitLength);
    else
        SetShape(LandscapeRadius, LandscapeLength);
}

void BackgroundTree::SetShape(float radius, float length)
{
    engine::ParticleSystem* effect = Effect.Get();
    if (!effect)
        return;
    effect->Radius = radius;
    effect->Length = length;
    engine::Transform& transform = effect->GetTransform();
    // Half the height, as y is counted from the view's centre: a view 20 high puts the emitter at
    // 10.6. It is worked out only here, so a new view height takes effect at the next call.
    const float top = BackgroundViewRect().height / 2 + TopMargin;
    transform.SetLocalPosition({0, top, transform.LocalPosition().z});
}

} // namespace klondike
