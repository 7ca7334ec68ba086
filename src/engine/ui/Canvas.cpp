#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {
namespace {

void Collect(GameObject& object, const Affine2& toCanvas, float alpha, bool blocks, bool isRoot,
    std::vector<Canvas::Element>& out)
{
    if (!object.ActiveSelf())
        return;
    if (!isRoot)
        if (const Canvas* nested = object.GetComponent<Canvas>(); nested && nested->Enabled())
            return; // a canvas of its own draws this part
    Affine2 transform = toCanvas;
    if (!isRoot) {
        if (auto* rect = object.GetComponent<RectTransform>())
            rect->ApplyLayout();
        const Transform& t = object.GetTransform();
        transform = toCanvas * Affine2::FromTrs(t.LocalPosition().XY(), t.LocalRotation(), t.LocalScale().XY());
    }
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->Enabled())
            continue;
        alpha *= group->Alpha();
        blocks = blocks && group->BlocksRaycasts();
    }
    for (Graphic* graphic : object.GetComponents<Graphic>())
        if (graphic->Enabled())
            out.push_back({graphic, transform, alpha, blocks});
    GridLayout::ApplyTo(object); // places the children before they are laid out
    for (Transform* child : object.GetTransform().Children())
        Collect(child->Owner(), transform, alpha, blocks, false, out);
}

} // namespace

void Canvas::Awake()
{
    if (!Owner().GetComponent<RectTransform>())
        Owner().AddComponent<RectTransform>();
}

void Canvas::OnEnable()
{
    Renderer2D::AddOverlay(this);
}

void Canvas::OnDisable()
{
    Renderer2D::RemoveOverlay(this);
}

void Canvas::OnDestroy()
{
    Renderer2D::RemoveOverlay(this);
}

void Canvas::SetSortOrder(int value)
{
    if (value == sortOrder)
        return;
    sortOrder = value;
    Renderer2D::RequestRedraw();
}

float Canvas::ScaleFactor() const
{
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0)
        return 1;
    const float widthRatio = static_cast<float>(Screen::Width()) / referenceResolution.x;
    const float heightRatio = static_cast<float>(Screen::Height()) / referenceResolution.y;
    // Blended in log space, so that halving one side and doubling the other at 0.5 keeps the scale at 1.
    return std::exp2(Lerp(std::log2(widthRatio), std::log2(heightRatio), match));
}

Vec2 Canvas::Size() const
{
    const float scale = ScaleFactor();
    return {static_cast<float>(Screen::Width()) / scale, static_cast<float>(Screen::Height()) / scale};
}

Affine2 Canvas::CanvasToScreen() const
{
    const float scale = ScaleFactor();
    return {scale, 0, 0, scale, 0, 0};
}

Vec2 Canvas::ScreenToCanvas(Vec2 screenPixels) const
{
    return screenPixels / ScaleFactor();
}

RectTransform& Canvas::Rect()
{
    auto* rect = Owner().GetComponent<RectTransform>();
    if (!rect)
        rect = Owner().AddComponent<RectTransform>();
    return *rect;
}

void Canvas::UpdateLayout()
{
    SizeRoot();
    GridLayout::ApplyTo(Owner());
    for (Transform* child : GetTransform().Children())
        if (auto* rect = child->Owner().GetComponent<RectTransform>())
            rect->ApplyLayoutTree();
}

void Canvas::SizeRoot()
{
    RectTransform& root = Rect();
    const Vec2 size = Size();
    if (root.AnchorMin() != root.AnchorMax() || root.AnchorMin() != Vec2{0, 0})
        root.SetAnchors({0, 0}, {0, 0});
    if (root.Pivot() != Vec2{0, 0})
        root.SetPivot({0, 0});
    if (root.SizeDelta() != size)
        root.SetSizeDelta(size);
}

std::vector<Canvas::Element> Canvas::CollectElements()
{
    SizeRoot(); // the walk lays out each object before its children
    std::vector<Element> elements;
    if (Owner().ActiveInHierarchy())
        Collect(Owner(), Affine2{}, 1, true, true, elements);
    return elements;
}

Graphic* Canvas::Raycast(Vec2 screenPixels)
{
    if (!IsActiveAndEnabled())
        return nullptr;
    const Vec2 point = ScreenToCanvas(screenPixels);
    const std::vector<Element> elements = CollectElements();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (!it->blocksRaycasts || !it->graphic->RaycastTarget() || !it->graphic->IsActiveAndEnabled())
            continue;
        if (it->graphic->HitTest(it->toCanvas.Inverse().Apply(point)))
            return it->graphic;
    }
    return nullptr;
}

std::vector<Canvas*> Canvas::FrontToBack()
{
    std::vector<Canvas*> canvases;
    const std::vector<ScreenOverlay*> overlays = Renderer2D::OverlaysInDrawingOrder();
    for (auto it = overlays.rbegin(); it != overlays.rend(); ++it)
        if (auto* canvas = dynamic_cast<Canvas*>(*it); canvas && canvas->IsActiveAndEnabled())
            canvases.push_back(canvas);
    return canvases;
}

void Canvas::AppendTo(DrawList& list, RenderDevice& device)
{
    const float scale = ScaleFactor();
    // Canvas units to the device's pixels: origin top-left, y down.
    const Affine2 toDevice{scale, 0, 0, -scale, 0, static_cast<float>(Screen::Height())};
    for (const Element& element : CollectElements())
        if (element.alpha > 0)
            element.graphic->AppendTo(list, toDevice * element.toCanvas, element.alpha, device);
}

} // namespace engine
