// The table's small effects: the spark trail around a foundation when an Ace lands there.
#include "scenes/GameScene.h"
#include "table/TableFoundationAnimation.h"
#include "table/TableView.h"
#include "table/TableViewLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"

#include <string>

namespace klondike::scene {
namespace {

constexpr float TrailTime = 1.2f; // seconds of one trip around the card
constexpr int FoundationCount = 4;

engine::ParticleSystem* AddTrail(engine::GameObject* parent, int foundationId)
{
    engine::GameObject* object = engine::GameObject::Create("Trail" + std::to_string(foundationId), parent);
    auto* trail = object->AddComponent<engine::ParticleSystem>();
    trail->SetSprite(engine::Resources::Load<engine::Sprite>("Effects/Spark"));
    trail->SetSortingLayerName("CardsMoving");
    trail->SetSortingOrder(100);
    trail->PlayOnAwake = false;
    trail->Looping = true;
    trail->Duration = TrailTime;
    trail->Space = engine::ParticleSystem::SimulationSpace::World;
    trail->Shape = engine::ParticleSystem::EmitterShape::Circle;
    trail->Radius = 0.05f;
    trail->RateOverTime = 0;
    trail->RateOverDistance = 12;
    trail->StartLifetime = {0.35f, 0.6f};
    trail->StartSpeed = {0.1f, 0.5f};
    trail->StartSize = {0.2f, 0.4f};
    trail->StartRotation = {0, 360};
    trail->AngularVelocity = {-180, 180};
    trail->StartColor = {1, 0.95f, 0.7f, 1};
    return trail;
}

} // namespace

engine::GameObject* BuildTableEffects()
{
    engine::GameObject* object = engine::GameObject::Create("TableFoundationAnimation");
    auto* animation = object->AddComponent<TableFoundationAnimation>();
    animation->Table = TableView::Instance();
    animation->Layout = engine::SceneManager::FindObjectOfType<TableViewLayout>();
    animation->MoveTime = TrailTime;
    for (int id = 0; id < FoundationCount; ++id)
        animation->Effects.push_back(AddTrail(object, id));
    return object;
}

} // namespace klondike::scene
