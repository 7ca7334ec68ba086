#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace klondike {

class TableView;

// The landscape table: the foundations in a column at the left edge, the waste at the top and the stock
// at the bottom of the right edge, the seven columns between them. Like the portrait layout it fits the
// camera to the table's width and places the anchors, whenever the screen is landscape. On a screen so
// wide that the foundation column would not fit its height (wider than about 2 : 1 with the game's
// values) the view widens until it does: the columns stay centred at their size, and the foundations, the
// waste and the stock keep to the screen's edges.
class TableViewLandscapeLayout : public engine::Component {
public:
    // Set in the scene; world units.
    float CardWidth = 2.0f;
    float CardHeight = 2.8f;
    float TableauTopPadding = 0;
    float TableauSpacing = 0;
    float TableauPadding = 0;        // at least FoundationLeftPadding + CardWidth and HandWasteRightPadding + CardWidth
    float FoundationTopPadding = 0;
    float FoundationLeftPadding = 0;
    float FoundationSpacing = 0;     // between two foundations of the column
    float HandWasteRightPadding = 0;
    float HandBottomPadding = 0;
    // From the bottom of the screen to the lowest card edge a column may reach.
    float TableauBottomPadding = 0;
    TableView* View = nullptr;

    float TableWidth() const;
    // The height the foundation column needs: its cards and gaps, with FoundationTopPadding above and below.
    float FoundationColumnHeight() const;
    void SetupLayout();
    void OnOrientationChange();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::EventToken subscription;
};

} // namespace klondike
