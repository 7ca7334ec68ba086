// The table of the game scene: the pile anchors with the outlines of the empty piles, the two layouts,
// and the stock's turn-over area.
#include "scenes/GameScene.h"
#include "scenes/GameSceneSettings.h"
#include "table/ResetHandButton.h"
#include "table/TableView.h"
#include "table/TableViewLandscapeLayout.h"
#include "table/TableViewLayout.h"

#include "engine/core/Resources.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

#include <array>
#include <string>

namespace klondike::scene {
namespace {

// Empty foundation f shows the suit that goes there (foundation id = 3 - suit value).
constexpr std::array<const char*, 4> FoundationOutlines{
    "Table/FoundationClubs", "Table/FoundationSpades", "Table/FoundationDiamonds", "Table/FoundationHearts"};

// The picture of an empty pile, drawn under the cards.
engine::GameObject* AddOutline(engine::GameObject* anchor, const std::string& name, const std::string& sprite)
{
    engine::GameObject* object = engine::GameObject::Create(name, anchor);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(engine::Resources::Load<engine::Sprite>(sprite));
    renderer->SetSortingLayerName("Default");
    return object;
}

engine::Transform* AddAnchor(engine::GameObject* table, const std::string& name)
{
    return &engine::GameObject::Create(name, table)->GetTransform();
}

} // namespace

engine::GameObject* BuildTable()
{
    engine::GameObject* table = engine::GameObject::Create("TableView");
    auto* view = table->AddComponent<TableView>();

    for (int f = 0; f < 4; ++f) {
        engine::Transform* anchor = AddAnchor(table, "Foundation" + std::to_string(f));
        AddOutline(&anchor->Owner(), "Outline", FoundationOutlines[static_cast<size_t>(f)]);
        view->FoundationAnchors.push_back(anchor);
    }
    for (int c = 0; c < 7; ++c) {
        engine::Transform* anchor = AddAnchor(table, "Tableau" + std::to_string(c));
        AddOutline(&anchor->Owner(), "Outline", "Table/ColumnOutline");
        view->TableauAnchors.push_back(anchor);
    }
    view->HandAnchor = AddAnchor(table, "Hand");
    view->WasteAnchor = AddAnchor(table, "Waste");

    // The stock's turn-over area: the outline with the turn-over mark, under the stock's cards.
    engine::GameObject* reset = AddOutline(&view->HandAnchor->Owner(), "ResetHandButton", "Table/StockOutline");
    reset->AddComponent<engine::BoxCollider2D>()->SetSize({CardWidth, CardHeight});
    reset->AddComponent<ResetHandButton>();

    view->FoundationOffset = FoundationOffset;
    view->TableauOpenOffset = TableauOpenOffset;
    view->TableauCloseOffset = TableauCloseOffset;
    view->HandOffset = HandOffset;
    view->WasteOffset = WasteOffset;

    auto* portraitLayout = engine::GameObject::Create("TableViewLayout", table)->AddComponent<TableViewLayout>();
    portraitLayout->CardWidth = CardWidth;
    portraitLayout->CardHeight = CardHeight;
    portraitLayout->TableauSpacing = portrait::TableauSpacing;
    portraitLayout->TableauPadding = portrait::TableauPadding;
    portraitLayout->HandWasteSpacing = portrait::HandWasteSpacing;
    portraitLayout->FoundationTopPadding = portrait::FoundationTopPadding;
    portraitLayout->TableauTopPadding = portrait::TableauTopPadding;
    portraitLayout->TableauBottomPadding = portrait::TableauBottomPadding;
    portraitLayout->View = view;

    auto* landscapeLayout =
        engine::GameObject::Create("TableViewLandscapeLayout", table)->AddComponent<TableViewLandscapeLayout>();
    landscapeLayout->CardWidth = CardWidth;
    landscapeLayout->CardHeight = CardHeight;
    landscapeLayout->TableauTopPadding = landscape::TableauTopPadding;
    landscapeLayout->TableauSpacing = landscape::TableauSpacing;
    landscapeLayout->TableauPadding = landscape::TableauPadding;
    landscapeLayout->FoundationTopPadding = landscape::FoundationTopPadding;
    landscapeLayout->FoundationLeftPadding = landscape::FoundationLeftPadding;
    landscapeLayout->FoundationSpacing = landscape::FoundationSpacing;
    landscapeLayout->HandWasteRightPadding = landscape::HandWasteRightPadding;
    landscapeLayout->HandBottomPadding = landscape::HandBottomPadding;
    landscapeLayout->TableauBottomPadding = landscape::TableauBottomPadding;
    landscapeLayout->View = view;
    return table;
}

} // namespace klondike::scene
