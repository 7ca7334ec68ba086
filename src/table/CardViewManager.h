#pragma once

#include "data/ComponentSingleton.h"
#include "logic/Card.h"

#include "engine/core/GameObject.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace klondike {

class CardView;

// Makes the 52 card views once, when the game scene starts, and finds the view of a card. The views are
// reused for every deal and live as long as the scene; the manager's object is their first parent.
class CardViewManager : public ComponentSingleton<CardViewManager> {
public:
    // Set in the scene: builds one card view (an object with a CardView) under the given parent.
    engine::GameObject::Template CardViewTemplate;

    // Creates the views (once), with the art of the player's current card themes: A♥ A♦ A♠ A♣ 2♥ ... K♣,
    // each face down.
    void CreateDeck();
    bool HasDeck() const { return cache.has_value(); }
    // The view of the card. Throws std::out_of_range before CreateDeck (every card has one after it).
    CardView& Get(Card card) const;
    // Every view in creation order.
    std::vector<CardView*> All() const { return order; }

private:
    std::optional<std::unordered_map<Card, CardView*>> cache;
    std::vector<CardView*> order;
};

} // namespace klondike
