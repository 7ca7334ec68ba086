#include "DemoScenes.h"

#include "DemoArt.h"
#include "DemoMotions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TexturePacker.h"

#include <array>
#include <string>
#include <vector>

namespace demo {
namespace {

using namespace engine;

// The portrait screen shows 10.8 x 19.2 world units; rows of the layout, top to bottom.
constexpr float RowTransforms = 7.4f;
constexpr float RowLayers = 3.3f;
constexpr float RowGroups = -0.6f;
constexpr float RowAtlas = -4.6f;
constexpr float RowParticles = -8.0f;

SpriteRenderer* AddSprite(const std::string& name, std::shared_ptr<Sprite> sprite, Vec3 position,
    const std::string& layer = "Default", int order = 0, GameObject* parent = nullptr)
{
    GameObject* object = GameObject::Create(name, parent);
    object->GetTransform().SetLocalPosition(position);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    renderer->SetSortingLayerName(layer);
    renderer->SetSortingOrder(order);
    return renderer;
}

std::shared_ptr<Sprite> Card(float hue, int index)
{
    return Sprite::FromTexture(CardTexture(hue, index));
}

// A plain card, one turned 30 degrees, one narrowed by scale x (turning over when animated).
void BuildTransforms(bool animated)
{
    AddSprite("Plain", Card(0.58f, 0), {-3.5f, RowTransforms, 0});
    AddSprite("Rotated", Card(0.08f, 1), {0, RowTransforms, 0})->GetTransform().SetLocalRotation(30);
    SpriteRenderer* narrowed = AddSprite("Narrowed", Card(0.33f, 2), {3.5f, RowTransforms, 0});
    narrowed->GetTransform().SetLocalScale({0.4f, 1, 1});
    if (animated)
        narrowed->Owner().AddComponent<TurnOverLoop>();
}

// Two overlapping cards in each sorting layer, the front one with the smaller z. The pairs overlap each
// other too, and their z favours the lower layers: the layer order still decides.
void BuildLayers()
{
    const std::array<std::pair<const char*, float>, 4> layers = {
        {{"Background", 0.0f}, {"Default", 0.62f}, {"Cards", 0.33f}, {"CardsMoving", 0.95f}}};
    for (size_t i = 0; i < layers.size(); ++i) {
        const float x = -3.4f + 2.2f * static_cast<float>(i);
        const float z = -4.0f + static_cast<float>(i) * 2;
        const auto [layer, hue] = layers[i];
        AddSprite(std::string(layer) + "Back", Card(hue, 2 * static_cast<int>(i) + 1), {x + 0.5f, RowLayers - 0.5f, z + 1}, layer);
        AddSprite(std::string(layer) + "Front", Card(hue, 2 * static_cast<int>(i)), {x, RowLayers, z}, layer);
    }
}

// Two cards as sorting groups: the one behind has a badge with a high order that reaches over the front
// card; the group keeps it behind. Beside them the same without groups, where the badge shows through.
void BuildGroups()
{
    auto badgeSprite = Sprite::FromTexture(LeafTexture());
    for (int grouped = 0; grouped < 2; ++grouped) {
        const float x = grouped ? -4.1f : -1.6f;
        const float scale = 0.55f;
        for (int front = 0; front < 2; ++front) {
            GameObject* card = GameObject::Create(front ? "FrontCard" : "BackCard");
            card->GetTransform().SetLocalPosition({x + (front ? 0.9f : 0.0f), RowGroups + (front ? -0.3f : 0.3f), front ? 0.0f : 1.0f});
            card->GetTransform().SetLocalScale({scale, scale, 1});
            if (grouped)
                card->AddComponent<SortingGroup>()->SetSortingLayerName("Cards");
            AddSprite("Face", Card(front ? 0.12f : 0.75f, front ? 9 : 4), {}, "Cards", 0, card);
            if (!front) {
                SpriteRenderer* badge = AddSprite("Badge", badgeSprite, {0.7f, -0.3f, -0.5f}, "Cards", 10, card);
                badge->GetTransform().SetLocalScale({3, 3, 1});
                badge->SetColor({0.9f, 0.2f, 0.2f, 1});
            }
        }
    }
}

// One picture through the pivot-window material: a window 60% of its size, at the left edge and at the
// right edge (panning around when animated).
void BuildShiftedWindow(bool animated)
{
    auto landscape = Sprite::Create(LandscapeTexture(), {0, 0, 480, 320}, {0.5f, 0.5f}, 200, "Landscape");
    for (int side = 0; side < 2; ++side) {
        auto material = std::make_shared<Material>(std::string(Material::PivotWindowShader));
        material->SetFloat("_WindowWidth", 0.6f);
        material->SetFloat("_WindowHeight", 0.6f);
        material->SetFloat("_PivotX", side == 0 ? 0.0f : 1.0f);
        material->SetFloat("_PivotY", side == 0 ? 1.0f : 0.0f);
        SpriteRenderer* picture = AddSprite(side == 0 ? "WindowLeft" : "WindowRight", landscape,
            {1.2f + 2.8f * static_cast<float>(side), RowGroups, 0});
        picture->SetMaterial(material);
        if (animated && side == 1)
            picture->Owner().AddComponent<PanMaterialPivot>()->Target = material;
    }
}

// 54 card-sized pictures packed into one atlas (shown whole on the left), and a fan of cards cut from it.
void BuildAtlas()
{
    std::vector<std::shared_ptr<Texture>> textures;
    for (int i = 0; i < 54; ++i)
        textures.push_back(CardTexture(static_cast<float>(i) / 54, i));
    std::vector<const Texture*> inputs;
    for (const auto& t : textures)
        inputs.push_back(t.get());
    const TexturePacker::Result packed = TexturePacker::Pack(inputs, 4, 2048);
    if (!packed.atlas)
        return;

    const float atlasUnits = 3.6f;
    auto whole = Sprite::Create(packed.atlas, {0, 0, packed.atlas->Width(), packed.atlas->Height()}, {0.5f, 0.5f},
        static_cast<float>(packed.atlas->Width()) / atlasUnits, "Atlas");
    AddSprite("Atlas", whole, {-3.3f, RowAtlas, 0});

    const int picks[] = {0, 13, 26, 39, 53};
    for (int i = 0; i < 5; ++i) {
        GameObject* slot = GameObject::Create("FanSlot");
        slot->GetTransform().SetLocalPosition({2.0f, RowAtlas - 2.2f, -static_cast<float>(i) * 0.1f});
        slot->GetTransform().SetLocalRotation(30 - 15.0f * static_cast<float>(i));
        const size_t index = static_cast<size_t>(picks[i]);
        auto sprite = Sprite::Create(packed.atlas, packed.PixelRect(index), {0.5f, 0.5f}, 100, textures[index]->Name());
        AddSprite("Fanned", sprite, {0, 2.0f, 0}, "Cards", 0, slot);
    }
}

// A looping burst of 60 sparks, a trail laid by an emitter running around a card's outline, and leaves
// falling behind everything from an edge whose shape changes when animated.
void BuildParticles(bool animated)
{
    if (!animated)
        return;
    auto* sparks = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    sparks->GetTransform().SetLocalPosition({-3.2f, RowParticles + 0.3f, 0});
    sparks->Duration = 2;
    sparks->RateOverTime = 0;
    sparks->Bursts = {{0, 60}};
    sparks->Radius = 0.1f;
    sparks->StartSpeed = {1.5f, 4};
    sparks->StartLifetime = {0.6f, 1.2f};
    sparks->StartSize = {0.2f, 0.4f};
    sparks->Gravity = {0, -3};
    sparks->Space = ParticleSystem::SimulationSpace::World;
    sparks->ColorOverLifetime = {{{0, {1, 1, 0.6f, 1}}, {0.5f, {1, 0.6f, 0.1f, 1}}, {1, {0.9f, 0.1f, 0.1f, 0}}}};
    sparks->SizeOverLifetime = Curve::Linear(1, 0.3f);
    sparks->SetSortingLayerName("CardsMoving");

    const Vec2 outline{2.5f, RowParticles};
    AddSprite("TrailCard", Card(0.5f, 12), {outline, 0}, "Cards")->GetTransform().SetLocalScale({1, 0.8f, 1});
    auto* trail = GameObject::Create("Trail")->AddComponent<ParticleSystem>();
    trail->Space = ParticleSystem::SimulationSpace::World;
    trail->RateOverTime = 0;
    trail->RateOverDistance = 30;
    trail->Radius = 0.05f;
    trail->StartSpeed = {0, 0.3f};
    trail->StartLifetime = 1;
    trail->StartSize = 0.3f;
    trail->ColorOverLifetime = {{{0, {0.7f, 1, 1, 1}}, {0.6f, {0.3f, 0.7f, 1, 0.8f}}, {1, {0.2f, 0.4f, 1, 0}}}};
    trail->SizeOverLifetime = Curve::Linear(1, 0.3f);
    trail->SetSortingLayerName("CardsMoving");
    auto* path = trail->Owner().AddComponent<MoveAroundRectangle>();
    path->Centre = outline;
    path->Size = {2.0f, 2.8f * 0.8f};

    auto* leaves = GameObject::Create("Leaves")->AddComponent<ParticleSystem>();
    leaves->GetTransform().SetLocalPosition({0, 9.9f, 5});
    leaves->GetTransform().SetLocalRotation(180); // the edge's y axis points down
    leaves->Shape = ParticleSystem::EmitterShape::Edge;
    leaves->Length = 10;
    leaves->Radius = 0.1f;
    leaves->Space = ParticleSystem::SimulationSpace::World;
    leaves->RateOverTime = 8;
    leaves->StartSpeed = {1, 2};
    leaves->StartLifetime = 12;
    leaves->StartSize = {0.3f, 0.5f};
    leaves->StartRotation = {0, 360};
    leaves->AngularVelocity = {-90, 90};
    leaves->Gravity = {0.15f, -0.2f};
    leaves->StartColor = {0.55f, 0.75f, 0.3f, 1};
    leaves->ColorOverLifetime = {{{0, {1, 1, 1, 1}}, {0.7f, {1, 0.8f, 0.4f, 1}}, {1, {1, 0.5f, 0.2f, 0}}}};
    leaves->SetSprite(Sprite::FromTexture(LeafTexture()));
    leaves->SetSortingLayerName("Background");
    leaves->SetSortingOrder(10);
    leaves->Owner().AddComponent<AlternateEmitterShape>()->Target = leaves;
}

void BuildDemo(bool animated)
{
    auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera->SetOrthographicSize(9.6f);
    camera->SetBackgroundColor({0.07f, 0.3f, 0.18f, 1});
    BuildTransforms(animated);
    BuildLayers();
    BuildGroups();
    BuildShiftedWindow(animated);
    BuildAtlas();
    BuildParticles(animated);
}

} // namespace

void RegisterDemoScenes()
{
    SceneManager::Register("Demo", [] { BuildDemo(true); });
    SceneManager::Register("DemoStatic", [] { BuildDemo(false); });
}

} // namespace demo
