#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Rect.h"

#include <array>
#include <optional>

namespace engine {

class Canvas;

// The rectangle of a UI object, placed in the rectangle of its parent. All values are UI units (see
// Canvas: the canvas's rectangle covers the screen, origin at its bottom-left corner).
//
//   anchors   AnchorMin and AnchorMax are fractions of the parent's rectangle ((0, 0) its bottom-left,
//             (1, 1) its top-right corner). Equal anchors pin the object to a point of the parent; apart,
//             they stretch it with the parent.
//   size      the anchors' span in the parent plus SizeDelta: with equal anchors SizeDelta is the size.
//   pivot     the point of the object's own rectangle ((0, 0) bottom-left, (0.5, 0.5) centre) that its
//             position means, and about which it turns and scales.
//   AnchoredPosition  where the pivot lies relative to the anchors' reference point (the point between
//             the anchors that the pivot's fractions pick).
//
// How it relates to the object's Transform: the Transform's local position (x, y) is the pivot's place in
// the parent's rectangle space, whose origin is the parent's pivot; its local rotation and scale turn and
// scale the rectangle about the pivot; z is left alone. The RectTransform writes the Transform's local x
// and y whenever its values or its parent's rectangle change (its setters do at once; the canvas does for
// every object before each drawing and pointer event). A move of the Transform's local position made
// directly (a tween of the local position) is taken over as the same move of AnchoredPosition at the next
// layout, so both ways of moving a UI object work and agree.
class RectTransform : public Component {
public:
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    Vec2 AnchoredPosition() const;
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetAnchorMin(Vec2 value);
    void SetAnchorMax(Vec2 value);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value);
    void SetAnchoredPosition(Vec2 value);
    void SetSizeDelta(Vec2 value);
    // Sets SizeDelta so that the size becomes this in the current parent.
    void SetSize(Vec2 size);
    // Anchors (0, 0) and (1, 1) with no size delta and no offset: the object covers its parent.
    void Stretch();

    // Width and height.
    Vec2 Size() const;
    // The rectangle in the object's own space: the pivot at (0, 0).
    engine::Rect Rect() const;

    // The RectTransform of the parent object, or nullptr.
    RectTransform* ParentRect() const;
    // The canvas this object is drawn on (its own or the nearest parent's), or nullptr.
    Canvas* GetCanvas() const;

    // The corners in the Transform's world space (bottom-left, bottom-right, top-right, top-left).
    std::array<Vec2, 4> WorldCorners() const;
    // The corners in screen pixels (origin bottom-left), as laid out now; none off a canvas.
    std::optional<std::array<Vec2, 4>> ScreenCorners() const;
    // The middle of the rectangle in screen pixels; none off a canvas.
    std::optional<Vec2> ScreenCenter() const;
    // A screen point in the object's own space (as Rect()); none off a canvas.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPixels) const;
    // From the object's own space to the canvas's (origin at the canvas's bottom-left corner).
    Affine2 LocalToCanvas() const;

    // Writes the Transform's local x and y from the values above (see the class comment).
    void ApplyLayout();
    // The same for this object and every object below it, parents first.
    void ApplyLayoutTree();

private:
    Vec2 ParentSize() const;
    Vec2 ReferencePoint() const; // in the parent's space

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};
    bool applied = false;
    Vec2 appliedLocal; // the local x and y written by the last layout
};

} // namespace engine
