#include "table/TableViewLayout.h"

#include "table/TableView.h"
#include "table/WorldRect.h"

namespace klondike {

void TableViewLayout::SetupLayout()
{
    WorldRect::SetScreenWidthWorld(TableWidth());
    const float w = TableWidth() / 2;
    const float h = WorldRect::GetScreenRectWorld().height / 2;

    const float tableauY = h - TableauTopPadding - CardHeight / 2;
    const float topRowY = h - FoundationTopPadding - CardHeight / 2;
    for (size_t i = 0; i < View->TableauAnchors.size(); ++i) {
        const float x = ColumnX(-w, i);
        View->TableauAnchors[i]->SetPosition({x, tableauY, 0});
        if (i < View->FoundationAnchors.size())
            View->FoundationAnchors[i]->SetPosition({x, topRowY, 0});
    }
    View->HandAnchor->SetPosition({w - TableauPadding - CardWidth / 2, topRowY, 0});
    View->WasteAnchor->SetPosition({w - TableauPadding - 1.5f * CardWidth - HandWasteSpacing, topRowY, 0});
    View->TableauBottom = -h + TableauBottomPadding + CardHeight / 2;
}

} // namespace klondike
