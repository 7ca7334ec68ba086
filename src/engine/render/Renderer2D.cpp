#include "engine/render/Renderer2D.h"

#include "engine/base/compat/Bit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderable.h"
#include "engine/render/ScreenOverlay.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

struct WorldItem {
    const Renderable* renderer = nullptr;
    size_t firstLevel = 0;
    size_t levelCount = 0;
};

struct RendererState {
    std::vector<ScreenOverlay*> overlays;
    DrawList frame;
    std::vector<WorldItem> items;
    DrawOrder::Path levels; // every item's path, one after another
    bool hasLastFrame = false;
    uint64_t lastHash = 0;
    bool redrawRequested = false;
    bool lastFrameChanged = false;
    Renderer2D::FrameStats stats;
};

RendererState& State()
{
    static RendererState state;
    return state;
}

void CollectWorld(RendererState& s)
{
    s.items.clear();
    s.levels.clear();
    for (const Renderable* renderer : SceneManager::FindObjectsOfType<Renderable>()) {
        if (!renderer->IsActiveAndEnabled())
            continue;
        const size_t first = s.levels.size();
        DrawOrder::AppendPath(*renderer, s.levels);
        s.items.push_back({renderer, first, s.levels.size() - first});
    }
    const std::span<const DrawOrder::Level> levels(s.levels);
    std::stable_sort(s.items.begin(), s.items.end(), [levels](const WorldItem& a, const WorldItem& b) {
        return DrawOrder::Compare(levels.subspan(a.firstLevel, a.levelCount), levels.subspan(b.firstLevel, b.levelCount)) < 0;
    });
}

void SortOverlays(RendererState& s)
{
    std::stable_sort(s.overlays.begin(), s.overlays.end(),
        [](const ScreenOverlay* a, const ScreenOverlay* b) { return a->SortOrder() < b->SortOrder(); });
}

void AppendOverlays(RendererState& s, DrawList& list, RenderDevice& device, bool behindWorld)
{
    // Overlays may remove themselves while drawing; go over a copy.
    const std::vector<ScreenOverlay*> overlays = s.overlays;
    for (ScreenOverlay* overlay : overlays) {
        if ((overlay->SortOrder() < 0) != behindWorld)
            continue;
        list.SetClipRect(std::nullopt);
        overlay->AppendTo(list, device);
    }
    list.SetClipRect(std::nullopt);
}

uint64_t FrameHash(const DrawList& list, Color clear)
{
    uint64_t hash = list.Hash();
    for (float channel : {clear.r, clear.g, clear.b, clear.a})
        hash = (hash ^ std::bit_cast<uint32_t>(channel)) * 0x100000001b3ull;
    return hash;
}

} // namespace

void Renderer2D::AddOverlay(ScreenOverlay* overlay)
{
    RendererState& s = State();
    if (!overlay || std::find(s.overlays.begin(), s.overlays.end(), overlay) != s.overlays.end())
        return;
    s.overlays.push_back(overlay);
    s.redrawRequested = true;
}

void Renderer2D::RemoveOverlay(ScreenOverlay* overlay)
{
    std::erase(State().overlays, overlay);
    State().redrawRequested = true;
}

std::vector<ScreenOverlay*> Renderer2D::OverlaysInDrawingOrder()
{
    SortOverlays(State());
    return State().overlays;
}

Color Renderer2D::ClearColor()
{
    const Camera* camera = Camera::Main();
    return camera ? camera->BackgroundColor() : Color::Black();
}

void Renderer2D::BuildFrame(DrawList& list, RenderDevice& device)
{
    RendererState& s = State();
    SortOverlays(s);

    list.Clear();
    AppendOverlays(s, list, device, true);
    s.stats = {};
    if (const Camera* camera = Camera::Main()) {
        CollectWorld(s);
        const Affine2 worldToWindow = camera->WorldToWindow();
        for (const WorldItem& item : s.items)
            item.renderer->AppendTo(list, worldToWindow, device);
        s.stats.renderers = static_cast<int>(s.items.size());
    }
    AppendOverlays(s, list, device, false);
    s.stats.quads = list.QuadCount();
    s.stats.batches = list.BatchCount();
}

bool Renderer2D::RenderFrame(RenderDevice& device, Output output)
{
    RendererState& s = State();
    BuildFrame(s.frame, device);
    const Color clear = ClearColor();
    const uint64_t hash = FrameHash(s.frame, clear);
    s.lastFrameChanged = !s.hasLastFrame || hash != s.lastHash || s.redrawRequested;
    if (!s.lastFrameChanged)
        return false;
    if (output == Output::Present) {
        device.Clear(clear);
        s.frame.Submit(device.Handle(), device.IsSoftware());
        device.Present();
    }
    s.hasLastFrame = true;
    s.lastHash = hash;
    s.redrawRequested = false;
    return true;
}

bool Renderer2D::LastFrameChanged()
{
    return State().lastFrameChanged;
}

void Renderer2D::DrawNow(RenderDevice& device)
{
    RendererState& s = State();
    BuildFrame(s.frame, device);
    device.Clear(ClearColor());
    s.frame.Submit(device.Handle(), device.IsSoftware());
}

void Renderer2D::RequestRedraw()
{
    State().redrawRequested = true;
}

Renderer2D::FrameStats Renderer2D::LastFrameStats()
{
    return State().stats;
}

void Renderer2D::Reset()
{
    RendererState& s = State();
    s.overlays.clear();
    s.frame.Clear();
    s.hasLastFrame = false;
    s.lastHash = 0;
    s.redrawRequested = false;
    s.lastFrameChanged = false;
    s.stats = {};
}

} // namespace engine
