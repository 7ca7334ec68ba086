#include "table/TableViewLayout.h"

#include "table/OrientationManager.h"
#include "table/TableView.h"
#include "table/WorldRect.h"

namespace klondike {

float TableViewLayout::TableWidth() const
{
    return 7 * CardWidth + 6 * TableauSpacing + 2 * TableauPadding;
}

void TableViewLayout::Start()
{
    if (!View)
        return;
    if (OrientationManager* orientation = OrientationManager::Instance())
        subscription = orientation->OnOrientationChange.Subscribe([this] { OnOrientationChange(); });
    OnOrientationChange();
}

void TableViewLayout::OnDestroy()
{
    if (OrientationManager* orientation = OrientationManager::Instance())
        orientation->OnOrientationChange.Unsubscribe(subscription);
}

void TableViewLayout::OnOrientationChange()
{
    const OrientationManager* orientation = OrientationManager::Instance();
    if (View && orientation && orientation->IsPortrait())
        SetupLayout();
}

void TableViewLayout::SetupLayout()
{
    WorldRect::SetScreenWidthWorld(TableWidth());
    const float w = TableWidth() / 2;
    const float h = WorldRect::GetScreenRectWorld().height / 2;

    const float tableauY = h - TableauTopPadding - CardHeight / 2;
    const float topRowY = h - FoundationTopPadding - CardHeight / 2;
    for (size_t i = 0; i < View->TableauAnchors.size(); ++i) {
        const float x = -w + TableauPadding + static_cast<float>(i) * (CardWidth + TableauSpacing) + CardWidth / 2;
        View->TableauAnchors[i]->SetPosition({x, tableauY, 0});
        if (i < View->FoundationAnchors.size())
            View->FoundationAnchors[i]->SetPosition({x, topRowY, 0});
    }
    View->HandAnchor->SetPosition({w - TableauPadding - CardWidth / 2, topRowY, 0});
    View->WasteAnchor->SetPosition({w - TableauPadding - 1.5f * CardWidth - HandWasteSpacing, topRowY, 0});
    View->TableauBottom = -h + TableauBottomPadding + CardHeight / 2;
}

} // namespace klondike
