#include "table/TableView.h"

#include "logic/GameCommon.h"
#include "logic/GameContainer.h"

#include "engine/core/GameObject.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace klondike {
namespace {

engine::Vec3 AnchorPosition(const engine::Ref<engine::Transform>& anchor)
{
    return anchor ? anchor->Position() : engine::Vec3{};
}

engine::Vec3 WithFan(engine::Vec3 anchor, engine::Vec2 fan, int32_t cardIndex)
{
    return anchor + engine::Vec3(fan, 0) + TableView::DepthMod(cardIndex);
}

// Face-down and face-up steps below card `cardIndex` of the column: the step after card j depends on
// card j's own face; a place beyond the column counts as face down.
struct ColumnSteps {
    int32_t open = 0;
    int32_t closed = 0;
};

ColumnSteps CountSteps(const GameState& state, const CardPile& column, int32_t cardIndex)
{
    ColumnSteps steps;
    for (int32_t j = 0; j < cardIndex; ++j) {
        if (j < column.Count() && GameCommon::IsOpen(state, column[j]))
            ++steps.open;
        else
            ++steps.closed;
    }
    return steps;
}

} // namespace

void TableView::OnInitSingleton()
{
    if (WasteAnchor)
        ClearChildren(*WasteAnchor);
}

engine::Vec3 TableView::GetContainerPos(const GameState& state, ContainerRef containerRef, int32_t cardIndex) const
{
    switch (containerRef.Type) {
    case ContainerType::Foundation:
        return GetFoundationPos(containerRef.Id, cardIndex);
    case ContainerType::Tableau:
        return GetTableauPos(state, containerRef.Id, cardIndex);
    case ContainerType::Hand:
        return GetHandPos(cardIndex);
    case ContainerType::Waste:
        return GetWastePos(cardIndex, state.Waste.Count());
    }
    throw std::runtime_error(fmt::format("Unknown container type {}", static_cast<int32_t>(containerRef.Type)));
}

engine::Vec3 TableView::GetFoundationPos(int32_t foundationIndex, int32_t cardIndex) const
{
    const engine::Ref<engine::Transform>& anchor = FoundationAnchors.at(static_cast<size_t>(foundationIndex));
    return WithFan(AnchorPosition(anchor), FoundationOffset * static_cast<float>(cardIndex), cardIndex);
}

engine::Vec3 TableView::GetHandPos(int32_t cardIndex) const
{
    return WithFan(AnchorPosition(HandAnchor), HandOffset * static_cast<float>(cardIndex), cardIndex);
}

engine::Vec3 TableView::GetWastePos(int32_t cardIndex, int32_t wasteCount) const
{
    int32_t steps = 0;
    if (wasteCount >= 3)
        steps = std::max(0, cardIndex - (wasteCount - 3));
    else if (wasteCount == 2)
        steps = std::max(0, cardIndex);
    return WithFan(AnchorPosition(WasteAnchor), WasteOffset * static_cast<float>(steps), cardIndex);
}

engine::Vec2 TableView::ColumnOpenStep(const GameState& state, int32_t tableauIndex) const
{
    const CardPile& column = state.Tableau.at(static_cast<size_t>(tableauIndex));
    const ColumnSteps steps = CountSteps(state, column, column.Count() - 1);
    if (steps.open == 0 || TableauOpenOffset.y >= 0)
        return TableauOpenOffset;

    const float anchorY = AnchorPosition(TableauAnchors.at(static_cast<size_t>(tableauIndex))).y;
    const float lastY = anchorY + TableauCloseOffset.y * static_cast<float>(steps.closed)
        + TableauOpenOffset.y * static_cast<float>(steps.open);
    if (lastY >= TableauBottom)
        return TableauOpenOffset;

    // The share of the face-up step that brings the last card exactly onto the bottom line; never a
    // step backwards, however little room the face-down cards leave.
    const float room = anchorY + TableauCloseOffset.y * static_cast<float>(steps.closed) - TableauBottom;
    const float share = std::clamp(room / (-TableauOpenOffset.y * static_cast<float>(steps.open)), 0.0f, 1.0f);
    return TableauOpenOffset * share;
}

engine::Vec3 TableView::GetTableauPos(const GameState& state, int32_t tableauIndex, int32_t cardIndex) const
{
    const CardPile& column = state.Tableau.at(static_cast<size_t>(tableauIndex));
    const ColumnSteps steps = CountSteps(state, column, cardIndex);
    const engine::Vec2 fan = TableauCloseOffset * static_cast<float>(steps.closed)
        + ColumnOpenStep(state, tableauIndex) * static_cast<float>(steps.open);
    return WithFan(AnchorPosition(TableauAnchors.at(static_cast<size_t>(tableauIndex))), fan, cardIndex);
}

engine::Vec3 TableView::DepthMod(int32_t cardIndex)
{
    return {0, 0, -0.1f * static_cast<float>(cardIndex)};
}

void TableView::ClearChildren(engine::Transform& transform)
{
    const std::vector<engine::Transform*> children = transform.Children();
    for (engine::Transform* child : children)
        engine::GameObject::Destroy(&child->Owner());
}

} // namespace klondike
