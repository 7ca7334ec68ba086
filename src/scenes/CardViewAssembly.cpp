// The card views: the manager and the template every view is made from.
#include "scenes/GameScene.h"
#include "scenes/GameSceneSettings.h"
#include "table/CardView.h"
#include "table/CardViewDrag.h"
#include "table/CardViewManager.h"

#include "engine/core/Resources.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"

namespace klondike::scene {

engine::GameObject* BuildCardView(engine::GameObject* parent)
{
    engine::GameObject* card = engine::GameObject::Create("Card", parent);
    auto* view = card->AddComponent<CardView>();
    auto* sorting = card->AddComponent<engine::SortingGroup>();
    sorting->SetSortingLayerName("Cards");
    auto* collider = card->AddComponent<engine::BoxCollider2D>();
    collider->SetSize({CardWidth, CardHeight});
    card->AddComponent<CardViewDrag>();

    // The shadow, under the face; it shows the template's own picture until the first theme change.
    engine::GameObject* blobObject = engine::GameObject::Create("Blob", card);
    blobObject->GetTransform().SetLocalPosition({0, BlobDrop, 0});
    blobObject->GetTransform().SetLocalScale({BlobScale, BlobScale, 1});
    auto* blob = blobObject->AddComponent<engine::SpriteRenderer>();
    blob->SetSprite(engine::Resources::Load<engine::Sprite>("CardBlob"));
    blob->SetSortingOrder(-1);

    auto* face = engine::GameObject::Create("Renderer", card)->AddComponent<engine::SpriteRenderer>();

    view->Collider = collider;
    view->Renderer = face;
    view->Blob = blob;
    view->Sorting = sorting;
    view->FlipTime = FlipTime;
    view->WrongTime = WrongTime;
    view->WrongRotateAngle = WrongRotateAngle;
    return card;
}

engine::GameObject* BuildCardViews()
{
    engine::GameObject* object = engine::GameObject::Create("CardViewManager");
    // The deck is first laid out where the table's middle is; the first placement deals it from there.
    object->GetTransform().SetPosition({0, 0, 0});
    object->AddComponent<CardViewManager>()->CardViewTemplate = &BuildCardView;
    return object;
}

} // namespace klondike::scene
