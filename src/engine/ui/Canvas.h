#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/ScreenOverlay.h"

#include <vector>

namespace engine {

class Graphic;
class RectTransform;

// A screen-space UI root: draws the graphics (Image, Text) of its object and of everything below it over
// the world, or behind it with a negative sort order, through the renderer's screen overlays.
//
// UI units: the canvas's rectangle covers the whole screen, origin at its bottom-left corner, y up. With a
// reference resolution (say 1080 x 1920) a UI unit is ScaleFactor() pixels, where the scale blends the
// screen's width ratio and height ratio (MatchWidthOrHeight 0: width only, 1: height only, geometrically in
// between), so a layout made for the reference resolution keeps its proportions on any screen. Without
// one a UI unit is a pixel.
//
// Drawing order inside a canvas is the hierarchy's: an object before its children, siblings in sibling
// order; later is in front. A Canvas below another canvas's object starts a canvas of its own and is left
// out of the outer one. The canvas's object gets a RectTransform if it has none.
class Canvas : public Component, public ScreenOverlay {
public:
    // A graphic as the canvas draws it: with its transform into canvas units, and the opacity and raycast
    // blocking of the canvas groups above it.
    struct Element {
        Graphic* graphic = nullptr;
        Affine2 toCanvas;
        float alpha = 1;
        bool blocksRaycasts = true;
    };

    int SortOrder() const override { return sortOrder; }
    void SetSortOrder(int value);
    Vec2 ReferenceResolution() const { return referenceResolution; }
    // (0, 0): none, a UI unit is a pixel.
    void SetReferenceResolution(Vec2 value) { referenceResolution = value; }
    float MatchWidthOrHeight() const { return match; }
    void SetMatchWidthOrHeight(float value) { match = value; }

    // Pixels per UI unit for the current screen.
    float ScaleFactor() const;
    // The canvas's size in UI units.
    Vec2 Size() const;
    // From canvas units to screen pixels (origin bottom-left) and back.
    Affine2 CanvasToScreen() const;
    Vec2 ScreenToCanvas(Vec2 screenPixels) const;

    RectTransform& Rect();

    // Sizes the canvas's rectangle to the screen and lays out every RectTransform below it.
    void UpdateLayout();
    // The graphics it draws, in drawing order, after laying them out.
    std::vector<Element> CollectElements();
    // The front-most raycast target under a screen point: active and enabled, its RaycastTarget on, not
    // under a canvas group that lets raycasts through, and containing the point. nullptr when there is none.
    Graphic* Raycast(Vec2 screenPixels);

    // The canvases that draw, front-most first (the reverse of their drawing order).
    static std::vector<Canvas*> FrontToBack();

    void AppendTo(DrawList& list, RenderDevice& device) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SizeRoot();

    int sortOrder = 0;
    Vec2 referenceResolution;
    float match = 0.5f;
};

} // namespace engine
