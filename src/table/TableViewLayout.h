#pragma once

#include "table/TableLayout.h"

namespace klondike {

// The portrait table: the foundations and the stock in a row along the top, the waste left of the stock,
// the seven columns below. It fits the camera to the table's width and places the anchors of its View
// whenever the orientation manager reports a new screen while the screen is portrait.
class TableViewLayout : public TableLayout {
public:
    TableViewLayout() : TableLayout(true) {}

    // Set in the scene; world units. FoundationTopPadding is the top of the whole top row.
    float HandWasteSpacing = 0; // between the waste and the stock

    void SetupLayout() override;
};

} // namespace klondike
