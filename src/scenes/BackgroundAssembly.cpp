// The five table backgrounds and the object that shows the selected one. Every picture is drawn in the
// "Background" sorting layer, behind the table; inside it a larger z is drawn first, so the scenery (z 3)
// lies under the clouds (2) and the bird and the leaves (1).
#include "scenes/GameScene.h"
#include "themes/BackgroundCloudBird.h"
#include "themes/BackgroundCover.h"
#include "themes/BackgroundGyro.h"
#include "themes/BackgroundTemplates.h"
#include "themes/BackgroundTree.h"
#include "themes/SpriteAnimator.h"
#include "themes/TableBackground.h"

#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

#include <memory>
#include <string>
#include <vector>

namespace klondike::scene {
namespace {

constexpr float SceneryZ = 3;
constexpr float CloudZ = 2;
constexpr float FrontZ = 1;
constexpr float SeaOverStillZ = -0.5f; // in the still's space: just in front of it
// The first row of the still that the Seaside's moving band covers (artgen cuts it there).
constexpr int SeasideBandTopRow = 230;

std::shared_ptr<engine::Sprite> Picture(const std::string& background, const std::string& part)
{
    return engine::Resources::Load<engine::Sprite>("Backgrounds/" + background + "/" + part);
}

engine::SpriteRenderer* AddRenderer(engine::GameObject* object, std::shared_ptr<engine::Sprite> sprite, float z)
{
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    renderer->SetSortingLayerName("Background");
    object->GetTransform().SetLocalPosition({0, 0, z});
    return renderer;
}

// A picture that covers the whole view.
engine::SpriteRenderer* AddScenery(engine::GameObject* root, std::shared_ptr<engine::Sprite> sprite)
{
    engine::GameObject* object = engine::GameObject::Create("Scenery", root);
    engine::SpriteRenderer* renderer = AddRenderer(object, std::move(sprite), SceneryZ);
    object->AddComponent<BackgroundCover>();
    return renderer;
}

engine::GameObject* Felt(engine::GameObject* parent)
{
    engine::GameObject* root = engine::GameObject::Create("Felt", parent);
    AddScenery(root, Picture("Felt", "Felt"));
    return root;
}

engine::GameObject* Sky(engine::GameObject* parent)
{
    engine::GameObject* root = engine::GameObject::Create("Sky", parent);
    AddScenery(root, Picture("Sky", "Sky"));
    auto* drift = root->AddComponent<BackgroundCloudBird>();
    for (const char* name : {"Cloud1", "Cloud2", "Cloud3"}) {
        engine::GameObject* cloud = engine::GameObject::Create(name, root);
        AddRenderer(cloud, Picture("Sky", name), CloudZ);
        drift->Clouds.emplace_back(cloud);
    }
    engine::GameObject* bird = engine::GameObject::Create("Bird", root);
    bird->GetTransform().SetLocalPosition({0, 0, FrontZ});
    engine::GameObject* inner = engine::GameObject::Create("BirdInner", bird);
    AddRenderer(inner, Picture("Sky", "Bird0"), 0);
    auto* wings = inner->AddComponent<SpriteAnimator>();
    for (const char* frame : {"Bird0", "Bird1", "Bird2", "Bird3"})
        wings->Sprites.push_back(Picture("Sky", frame));
    wings->Speed = 8;
    drift->Bird = bird;
    drift->BirdInner = inner;
    return root;
}

engine::GameObject* Valley(engine::GameObject* parent)
{
    engine::GameObject* root = engine::GameObject::Create("Valley", parent);
    engine::SpriteRenderer* picture = AddScenery(root, Picture("Valley", "Landscape"));
    picture->SetMaterial(std::make_shared<engine::Material>(std::string(engine::Material::PivotWindowShader)));
    auto* gyro = root->AddComponent<BackgroundGyro>();
    gyro->Background = picture;
    return root;
}

engine::GameObject* Autumn(engine::GameObject* parent)
{
    engine::GameObject* root = engine::GameObject::Create("Autumn", parent);
    AddScenery(root, Picture("Autumn", "Forest"));
    engine::GameObject* leaves = engine::GameObject::Create("Leaves", root);
    leaves->GetTransform().SetLocalPosition({0, 0, FrontZ});
    leaves->GetTransform().SetLocalRotation(180); // the edge emits along its y axis: downwards
    auto* effect = leaves->AddComponent<engine::ParticleSystem>();
    effect->SetSprite(Picture("Autumn", "Leaf"));
    effect->SetSortingLayerName("Background");
    effect->Shape = engine::ParticleSystem::EmitterShape::Edge;
    effect->RateOverTime = 1.2f;
    effect->StartLifetime = {20, 26};
    effect->StartSpeed = {0.9f, 1.6f};
    effect->Gravity = {0.12f, -0.04f}; // a light breeze
    effect->StartSize = {0.35f, 0.6f};
    effect->StartRotation = {0, 360};
    effect->AngularVelocity = {-70, 70};
    effect->MaxParticles = 120;
    auto* tree = root->AddComponent<BackgroundTree>();
    tree->Effect = effect;
    return root;
}

// The still scene, and over it the band of sea that moves: the band is a child of the still picture, so
// the cover's scale applies to both and the band stays on the rows of the still it was cut from.
engine::GameObject* Seaside(engine::GameObject* parent)
{
    engine::GameObject* root = engine::GameObject::Create("Seaside", parent);
    engine::SpriteRenderer* still = AddScenery(root, Picture("Seaside", "Still"));
    engine::GameObject* sea = engine::GameObject::Create("Sea", &still->Owner());
    const std::shared_ptr<engine::Sprite> first = Picture("Seaside", "Sea0");
    AddRenderer(sea, first, SeaOverStillZ);
    if (first && still->Sprite()) {
        const engine::Rect whole = still->Sprite()->LocalBounds();
        const engine::Rect band = first->LocalBounds();
        // The band's top edge on the still's top edge plus the rows above the band.
        const float top = whole.YMax() - SeasideBandTopRow / first->PixelsPerUnit();
        sea->GetTransform().SetLocalPosition({0, top - band.YMax(), SeaOverStillZ});
    }
    auto* waves = sea->AddComponent<SpriteAnimator>();
    for (int frame = 0; frame < 8; ++frame)
        waves->Sprites.push_back(Picture("Seaside", "Sea" + std::to_string(frame)));
    waves->Speed = 6;
    return root;
}

} // namespace

void RegisterBackgrounds()
{
    BackgroundTemplates::Register("Felt", &Felt);
    BackgroundTemplates::Register("Sky", &Sky);
    BackgroundTemplates::Register("Valley", &Valley);
    BackgroundTemplates::Register("Autumn", &Autumn);
    BackgroundTemplates::Register("Seaside", &Seaside);
}

engine::GameObject* BuildTableBackground()
{
    engine::GameObject* object = engine::GameObject::Create("TableBackground");
    object->AddComponent<TableBackground>();
    return object;
}

} // namespace klondike::scene
