#pragma once

#include "table/TableLayout.h"

namespace klondike {

// The landscape table: the foundations in a column at the left edge, the waste at the top and the stock
// at the bottom of the right edge, the seven columns between them. Like the portrait layout it fits the
// camera to the table's width and places the anchors, whenever the screen is landscape. On a screen so
// wide that the foundation column would not fit its height (wider than about 2 : 1 with the game's
// values) the view widens until it does: the columns stay centred at their size, and the foundations, the
// waste and the stock keep to the screen's edges.
class TableViewLandscapeLayout : public TableLayout {
public:
    TableViewLandscapeLayout() : TableLayout(false) {}

    // Set in the scene; world units. TableauPadding is at least FoundationLeftPadding + CardWidth and
    // HandWasteRightPadding + CardWidth, so the columns clear the foundations and the stock.
    float FoundationLeftPadding = 0;
    float FoundationSpacing = 0; // between two foundations of the column
    float HandWasteRightPadding = 0;
    float HandBottomPadding = 0;

    // The height the foundation column needs: its cards and gaps, with FoundationTopPadding above and below.
    float FoundationColumnHeight() const;
    void SetupLayout() override;
};

} // namespace klondike
