#pragma once

#include "data/ComponentSingleton.h"
#include "logic/ContainerRef.h"
#include "logic/GameState.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace klondike {

// Where every card of the table lies. One anchor per pile (the parents of the card views on that pile),
// placed by the layout of the current orientation; card k of a pile lies at its anchor plus a fan offset
// plus DepthMod(k), each card 0.1 world units nearer the camera than the one below it.
//
// A column whose last card would fall below TableauBottom (the lowest centre a card may have and stay on
// the visible table, set by the layouts) has its face-up step shortened just enough to keep that card
// there; whenever the column fits, the offsets are used as set.
class TableView : public ComponentSingleton<TableView> {
public:
    // Set in the scene.
    std::vector<engine::Ref<engine::Transform>> FoundationAnchors; // by foundation id, 4
    std::vector<engine::Ref<engine::Transform>> TableauAnchors;    // by column, 7
    engine::Ref<engine::Transform> HandAnchor;
    engine::Ref<engine::Transform> WasteAnchor;
    engine::Vec2 FoundationOffset;   // world units, from one foundation card to the next
    engine::Vec2 TableauOpenOffset;  // from a face-up column card to the card above it
    engine::Vec2 TableauCloseOffset; // from a face-down column card to the card above it
    engine::Vec2 HandOffset;         // from one stock card to the next
    engine::Vec2 WasteOffset;        // between the fanned top cards of the waste

    // World y; set by the layouts.
    float TableauBottom = -std::numeric_limits<float>::infinity();

    // Card cardIndex (0 = bottom; -1 = the place below an empty pile's first card) of the pile. Throws
    // std::runtime_error "Unknown container type N" for a type that is no pile kind.
    engine::Vec3 GetContainerPos(const GameState& state, ContainerRef containerRef, int32_t cardIndex) const;
    engine::Vec3 GetFoundationPos(int32_t foundationIndex, int32_t cardIndex) const;
    engine::Vec3 GetTableauPos(const GameState& state, int32_t tableauIndex, int32_t cardIndex) const;
    engine::Vec3 GetHandPos(int32_t cardIndex) const;
    engine::Vec3 GetWastePos(int32_t cardIndex, int32_t wasteCount) const;

    // The face-up step of that column as it is drawn: TableauOpenOffset, or shorter when the column
    // would otherwise leave the table.
    engine::Vec2 ColumnOpenStep(const GameState& state, int32_t tableauIndex) const;

    // (0, 0, -0.1 x cardIndex).
    static engine::Vec3 DepthMod(int32_t cardIndex);
    // Destroys every child object of the transform.
    static void ClearChildren(engine::Transform& transform);

protected:
    void OnInitSingleton() override;
};

} // namespace klondike
