#include "scenes/UiBuilders.h"

#include "scenes/GameSceneSettings.h"
#include "ui/LocalizeText.h"
#include "ui/TextFit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace klondike::scene {

engine::GameObject* AddOrientedCanvas(const std::string& name, int sortOrder)
{
    engine::GameObject* root = engine::GameObject::Create(name);
    root->AddComponent<engine::RectTransform>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetSortOrder(sortOrder);
    canvas->SetReferenceResolution(PortraitReference);
    canvas->SetMatchWidthOrHeight(0);
    auto* layout = root->AddComponent<OrientationLayout>();
    layout->Canvas = canvas;
    layout->PortraitReference = PortraitReference;
    layout->LandscapeReference = LandscapeReference;
    return root;
}

engine::RectTransform* AddRect(engine::GameObject* parent, const std::string& name)
{
    return engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
}

engine::Image* AddImage(engine::GameObject* parent, const std::string& name, const std::string& sprite)
{
    auto* image = AddRect(parent, name)->Owner().AddComponent<engine::Image>();
    image->SetSprite(engine::Resources::Load<engine::Sprite>(sprite));
    return image;
}

engine::Text* AddLabel(engine::GameObject* parent, const std::string& name, float fontSize, engine::Color color,
    engine::TextAnchor alignment)
{
    auto* text = AddRect(parent, name)->Owner().AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetColor(color);
    text->SetAlignment(alignment);
    text->SetWrap(false);
    text->SetRaycastTarget(false);
    return text;
}

engine::Text* AddLocalizedLabel(engine::GameObject* parent, const std::string& name, const std::string& tag,
    float fontSize, engine::Color color, float minFontSize, engine::TextAnchor alignment)
{
    engine::Text* text = AddLabel(parent, name, fontSize, color, alignment);
    text->Owner().AddComponent<LocalizeText>()->Tag = tag;
    text->Owner().AddComponent<TextFit>()->MinFontSize = minFontSize;
    return text;
}

RectPlacement Pinned(engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size, engine::Vec2 pivot)
{
    return {anchor, anchor, pivot, position, size};
}

void Pin(engine::RectTransform& rect, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size)
{
    Pinned(anchor, position, size).ApplyTo(rect);
}

} // namespace klondike::scene
