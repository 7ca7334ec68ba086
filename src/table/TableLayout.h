#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <cstddef>

namespace klondike {

class TableView;

// What the portrait and the landscape table layouts share: the card size, the columns' spacing and
// margins, the view whose anchors they place, and placing them (SetupLayout) whenever the orientation
// manager reports a new screen in the layout's own orientation.
class TableLayout : public engine::Component {
public:
    // Set in the scene; world units.
    float CardWidth = 2.0f;
    float CardHeight = 2.8f;
    float TableauSpacing = 0;       // between two columns
    float TableauPadding = 0;       // left of the first column and right of the last
    float FoundationTopPadding = 0; // from the top of the screen to the top of the first foundation
    float TableauTopPadding = 0;    // from the top of the screen to the top of the columns
    // From the bottom of the screen to the lowest card edge a column may reach (room for the HUD).
    float TableauBottomPadding = 0;
    engine::Ref<TableView> View;

    // Table width W = 7 CardWidth + 6 TableauSpacing + 2 TableauPadding.
    float TableWidth() const;
    // Fits the camera and places every anchor of View.
    virtual void SetupLayout() = 0;
    void OnOrientationChange();

protected:
    explicit TableLayout(bool forPortrait) : forPortrait(forPortrait) {}

    // The x of the centre of `column`, on a table whose left edge is at `left`.
    float ColumnX(float left, size_t column) const;

    void Start() override;

private:
    const bool forPortrait;
    engine::Subscription subscription;
};

} // namespace klondike
