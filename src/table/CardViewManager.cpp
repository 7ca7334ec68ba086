#include "table/CardViewManager.h"

#include "data/GameData.h"
#include "logic/CardHelper.h"
#include "table/CardView.h"
#include "themes/AssetCacheNew.h"

#include <stdexcept>

namespace klondike {

void CardViewManager::CreateDeck()
{
    if (cache)
        return;
    if (!CardViewTemplate)
        throw std::logic_error("CardViewManager has no card view template");
    AssetCacheNew::Load(GameData::CardBackName(), GameData::CardFaceName());
    const std::shared_ptr<engine::Sprite> back = AssetCacheNew::GetCardBack();

    cache.emplace();
    for (CardRank rank : CardHelper::AllRanks()) {
        for (CardSuit suit : CardHelper::AllSuits()) {
            const Card card(rank, suit);
            engine::GameObject* object = engine::GameObject::Instantiate(CardViewTemplate, &Owner());
            object->SetName(CardHelper::ToShortName(card));
            CardView* view = object->GetComponent<CardView>();
            if (!view)
                throw std::logic_error("The card view template made an object without a CardView");
            view->Init(card, AssetCacheNew::GetCardFace(card), back);
            cache->emplace(card, view);
            order.push_back(view);
        }
    }
}

CardView& CardViewManager::Get(Card card) const
{
    if (!cache)
        throw std::out_of_range("CardViewManager::Get before CreateDeck");
    return *cache->at(card);
}

} // namespace klondike
