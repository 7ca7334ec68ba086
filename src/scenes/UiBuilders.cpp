/*
 * Creates UI objects in layers: AddRect makes a child with a rectangle, AddImage and AddLabel put
 * a picture or a text on it, and AddLocalizedLabel extends a label with translation and font
 * fitting. Pinned describes a placement as a value and Pin applies one at once. AddPanelFrame
 * combines these into a panel's skeleton, while AddOrientedCanvas makes the root objects they hang
 * under. Nothing is kept between calls.
 */
#include "scenes/UiBuilders.h"

#include "scenes/GameSceneSettings.h"
#include "ui/LocalizeText.h"
#include "ui/TextFit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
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
    // Zero matches the width alone, so the canvas scale follows the screen's width and the height
    // in reference units varies with the screen's shape.
    canvas->SetMatchWidthOrHeight(0);
    auto* layout = root->AddComponent<OrientationLayout>();
    layout->Canvas = canvas;
    // The canvas starts with the portrait reference set above; the layout gets both references so
    // that it can serve either orientation.
    layout->PortraitReference = PortraitReference;
    layout->LandscapeReference = LandscapeReference;
    return root;
}

PanelFrame AddPanelFrame(engine::GameObject* parent, const std::string& name, engine::Vec2 size)
{
    PanelFrame frame;
    engine::RectTransform* root = AddRect(parent, name);
    root->Stretch();
    frame.Root = &root->Owner();

    engine::RectTransform* content = AddRect(frame.Root, "Content");
    content->Stretch();
    frame.Content = &content->Owner();

    // The curtains are created before the window, as its earlier sibling, so that the window is
    // drawn over them.
    engine::Image* curtains = AddImage(frame.Content, "Curtains", "UI/Backdrop");
    curtains->SetBorders({0, 0, 0, 0});
    curtains->Rect().Stretch();
    frame.Curtains = curtains->Owner().AddComponent<engine::CanvasGroup>();

    engine::Image* window = AddImage(frame.Content, "Window", "UI/PanelWindow");
    window->SetBorders({56, 56, 56, 56});
    Pin(window->Rect(), {0.5f, 0.5f}, {0, 0}, size);
    frame.Window = &window->Owner();

    engine::Image* header = AddImage(frame.Window, "Header", "UI/PanelHeader");
    header->SetBorders({48, 40, 48, 44});
    header->SetRaycastTarget(false);
    // The centre lies 16 + 112 / 2 = 72 below the window's top, which leaves a margin of 16 there.
    // The width leaves the same at each side: a window 800 wide gets a band of 768.
    Pin(header->Rect(), {0.5f, 1}, {0, -16 - PanelHeaderHeight / 2}, {size.x - 32, PanelHeaderHeight});
    frame.Header = &header->Owner();
    return frame;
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
    // Both anchors are the same point, so the size is the rectangle's own and does not change with
    // the parent's.
    return {anchor, anchor, pivot, position, size};
}

void Pin(engine::RectTransform& rect, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size)
{
    // The default pivot makes the position that of the centre: at the left anchor, x = 32 with a
    // width of 40 puts the left edge at 12.
    Pinned(anchor, position, size).ApplyTo(rect);
}

} // namespace klondike::scene
