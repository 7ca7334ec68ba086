/*
 * Builds the whole demo scene in code: a camera, a canvas behind the world, a canvas in front of
 * it, then the world tiles. Small helpers make a rectangle, hang text, images or buttons on it and
 * hand back the component for further wiring. The status label is made before the tiles because
 * they are given a pointer to it. Object names matter, since DemoBridge finds things by them.
 */
#include "UiDemoScene.h"

#include "DemoArt.h"
#include "DemoComponents.h"
#include "engine/core/GameObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace uidemo {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Vec2;

// Twice the 540 x 960 window each way, so two canvas units make one window pixel there.
constexpr Vec2 ReferenceResolution{1080, 1920};
const Color Ink{0.13f, 0.15f, 0.18f, 1};
const Color Accent{0.16f, 0.42f, 0.86f, 1};

// An object whose rectangle hangs from the top centre of its parent (pivot at its own top centre), top
// units down, of the given size.
RectTransform* FromTop(GameObject* parent, const std::string& name, float top, Vec2 size)
{
    auto* rect = GameObject::Create(name, parent)->AddComponent<RectTransform>();
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta(size);
    // Anchored y grows upwards, hence the minus. "Press" with top 250 and height 120 fills 250 to
    // 370 below the panel's top edge, leaving 30 units before the buttons at 400.
    rect->SetAnchoredPosition({0, -top});
    return rect;
}

engine::Text* AddLabel(RectTransform* rect, const std::string& text, float size, TextAnchor alignment = TextAnchor::MiddleCenter,
    Color color = Ink)
{
    auto* label = rect->Owner().AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetAlignment(alignment);
    label->SetColor(color);
    return label;
}

// The sprite's fill is white so that the colour given here can tint it. Borders equal to the
// corner radius keep the round corners out of the stretched middle.
engine::Image* AddPanelImage(RectTransform* rect, Color color, float borderScale = 1)
{
    auto* image = rect->Owner().AddComponent<engine::Image>();
    image->SetSprite(DemoArt::RoundedPanel());
    const float border = static_cast<float>(DemoArt::Corner);
    image->SetBorders({border, border, border, border});
    image->SetBorderScale(borderScale);
    image->SetColor(color);
    return image;
}

engine::Button* AddButton(GameObject* parent, const std::string& name, float top, const std::string& caption, Color color)
{
    RectTransform* rect = FromTop(parent, name, top, {440, 120});
    AddPanelImage(rect, color, 1.5f);
    auto* button = rect->Owner().AddComponent<engine::Button>();
    // The caption has the same size as its button and covers it completely.
    RectTransform* captionRect = FromTop(&rect->Owner(), "Caption", 0, {440, 120});
    engine::Text* text = AddLabel(captionRect, "<b>" + caption + "</b>", 46, TextAnchor::MiddleCenter, Color::White());
    // Otherwise the caption, lying on top, would take the presses meant for the button.
    text->SetRaycastTarget(false);
    return button;
}

// The tile is made without a parent because DemoBridge looks among the root objects. Both tiles
// write to the same status label, so it shows whichever was used last.
GameObject* AddTile(const std::string& name, engine::Vec3 position, Color color, engine::Text* status)
{
    GameObject* tile = GameObject::Create(name);
    tile->GetTransform().SetPosition(position);
    tile->AddComponent<engine::SpriteRenderer>()->SetSprite(DemoArt::Tile(color));
    tile->AddComponent<engine::BoxCollider2D>();
    tile->AddComponent<TapReporter>()->Status = status;
    return tile;
}

} // namespace

void UiDemoScene::Build()
{
    // The journal outlives the scene, so lines from an earlier build would otherwise show up in
    // the next dump.
    DemoJournal::Clear();

    // The world: 100 pixels a unit on the 540 x 960 window.
    auto* camera = GameObject::Create("Camera")->AddComponent<engine::Camera>();
    // This is half the visible height: 9.6 units over 960 pixels gives the 100 pixels a unit,
    // which makes a tile of 100 texels one unit wide.
    camera->SetOrthographicSize(4.8f);
    camera->SetBackgroundColor({0.09f, 0.33f, 0.22f, 1});

    // Behind the world: a strip the side tile is drawn over.
    auto* back = GameObject::Create("BackCanvas")->AddComponent<engine::Canvas>();
    back->SetSortOrder(-1);
    back->SetReferenceResolution(ReferenceResolution);
    auto* strip = GameObject::Create("BackStrip", &back->Owner())->AddComponent<RectTransform>();
    strip->SetAnchors({0, 0}, {1, 0});
    strip->SetPivot({0.5f, 0});
    // The anchors span the parent's width, so -60 means 60 units narrower than the canvas: 1080 -
    // 60 = 1020, or 30 free on each side.
    strip->SetSizeDelta({-60, 220});
    strip->SetAnchoredPosition({0, 330});
    AddPanelImage(strip, {0.05f, 0.2f, 0.14f, 1});
    auto* stripLabel = FromTop(&strip->Owner(), "BackLabel", 20, {980, 80});
    AddLabel(stripLabel, "Back canvas, sort order −1: the world draws over it", 34, TextAnchor::UpperLeft, {0.7f, 0.85f, 0.75f, 1})
        ->SetRaycastTarget(false);

    // In front of the world.
    auto* front = GameObject::Create("FrontCanvas")->AddComponent<engine::Canvas>();
    front->SetReferenceResolution(ReferenceResolution);
    GameObject* canvas = &front->Owner();

    RectTransform* worldStatus = FromTop(canvas, "WorldStatus", 1760, {1000, 120});
    engine::Text* status = AddLabel(worldStatus, "Tap or drag the tiles", 42, TextAnchor::MiddleCenter, Color::White());
    // The label lies over the world and must not catch presses meant for what is below it.
    status->SetRaycastTarget(false);

    // The nine-slice panel, with the covered tile reaching out below its lower edge.
    RectTransform* panel = FromTop(canvas, "Panel", 60, {960, 1120});
    AddPanelImage(panel, {0.96f, 0.96f, 0.93f, 1}, 2);
    GameObject* content = &panel->Owner();
    AddLabel(FromTop(content, "Title", 40, {880, 90}), "<b>UI demo</b> · <size=40>nine-slice panel</size>", 60);

    // DemoBridge::Dump reads this label as "Panel/PressLabel"; after a rename it would report an
    // empty string rather than fail.
    engine::Text* pressLabel = AddLabel(FromTop(content, "PressLabel", 160, {880, 70}), "Not pressed yet", 44);
    engine::Button* press = AddButton(content, "Press", 250, "Press me", Accent);
    auto* counter = content->AddComponent<PressCounter>();
    // PressCounter::Start reads Target once to subscribe, so it must be set before Start runs.
    counter->Target = press;
    counter->Label = pressLabel;

    engine::Button* locked = AddButton(content, "LockedButton", 400, "Locked", Accent);
    locked->SetInteractable(false);
    // It takes the same place as "LockedButton"; being inactive, it leaves that one in view.
    engine::Button* hidden = AddButton(content, "HiddenButton", 400, "Hidden", Accent);
    hidden->Owner().SetActive(false);

    RectTransform* linksRect = FromTop(content, "Links", 560, {860, 170});
    engine::Text* links = AddLabel(linksRect,
        "Read the <link=\"privacy\"><color=#2a62d8><b>privacy policy</b></color></link> or <link=\"terms\">"
        "<color=#2a62d8>the terms</color></link>. Rich text: <b>bold</b>, <color=#c0392b>red</color>, <size=54>big</size>.",
        40, TextAnchor::UpperLeft);
    engine::Text* linkStatus = AddLabel(FromTop(content, "LinkStatus", 740, {860, 60}), "Tap a link", 38, TextAnchor::UpperLeft,
        {0.35f, 0.38f, 0.42f, 1});
    // The reporter must sit on the object that holds the rich text, because it looks for the Text
    // component on its own owner.
    links->Owner().AddComponent<LinkReporter>()->Status = linkStatus;

    AddLabel(FromTop(content, "Languages", 830, {860, 230}),
        "Deutsch: Größe, Äpfel, Übermut, Straße\nРусский: Привет, ёжик! Съешь же ещё\n"
        "<size=56>♠ <color=#d0282e>♥ ♦</color> ♣</size>",
        40, TextAnchor::UpperLeft);
    AddLabel(FromTop(content, "Note", 1030, {860, 50}), "The yellow tile lies under this panel.", 32, TextAnchor::UpperLeft,
        {0.35f, 0.38f, 0.42f, 1});

    // World tiles: one under the panel (only its lower edge shows below it), one beside.
    AddTile("CoveredTile", {-1.2f, -0.9f, 0}, {0.93f, 0.73f, 0.2f, 1}, status);
    AddTile("SideTile", {1.2f, -2.4f, 0}, {0.85f, 0.3f, 0.3f, 1}, status);
    // Only a named position, with no picture or collider; scripts reach it through
    // DemoBridge::PileTarget.
    GameObject::Create("DropPlace")->GetTransform().SetPosition({-1.2f, -3.2f, 0});
}

} // namespace uidemo
