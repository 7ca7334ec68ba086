/*
 * Turns pointer events and button clicks into journal lines, status texts and small movements. The
 * components share one journal, which keeps growing until it is cleared; their status labels are
 * optional and skipped when null.
 */
#include "DemoComponents.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include <optional>

namespace uidemo {
namespace {

std::vector<std::string>& JournalLines()
{
    // One list for the whole process, made on first use; it outlives a scene, so Build has to
    // clear it.
    static std::vector<std::string> lines;
    return lines;
}

} // namespace

void DemoJournal::Note(std::string line)
{
    JournalLines().push_back(std::move(line));
}

const std::vector<std::string>& DemoJournal::Lines()
{
    return JournalLines();
}

void DemoJournal::Clear()
{
    JournalLines().clear();
}

void TapReporter::Note(const char* event)
{
    DemoJournal::Note(fmt::format("{}.{}", Owner().Name(), event));
}

void TapReporter::OnPointerDown(engine::PointerEventData& /*eventData*/)
{
    Note("down");
}

void TapReporter::OnPointerUp(engine::PointerEventData& /*eventData*/)
{
    Note("up");
}

void TapReporter::OnPointerClick(engine::PointerEventData& /*eventData*/)
{
    Note("click");
    ++clicks;
    if (Status)
        Status->SetText(fmt::format("{} tapped {} time{}", Owner().Name(), clicks, clicks == 1 ? "" : "s"));
}

void TapReporter::OnBeginDrag(engine::PointerEventData& /*eventData*/)
{
    Note("begin");
    // A glide still running from the last drag would pull the tile away from the pointer.
    engine::Tweens::Kill(&Owner());
    // OnDrag takes its z from start and OnEndDrag returns the tile to it, so this must run before
    // both.
    start = GetTransform().Position();
}

void TapReporter::OnDrag(engine::PointerEventData& eventData)
{
    Note("drag");
    GetTransform().SetPosition({eventData.WorldPosition.XY(), start.z});
}

void TapReporter::OnEndDrag(engine::PointerEventData& /*eventData*/)
{
    Note("end");
    engine::Tweens::Move(GetTransform(), start, 0.25f).SetEase(engine::Ease::OutCubic);
    if (Status)
        Status->SetText(fmt::format("{} dragged", Owner().Name()));
}

void PressCounter::Start()
{
    if (!Target)
        return;
    // The callback keeps this and is not unsubscribed here, so the component must live as long as
    // the button can be clicked.
    Target->OnClick.Subscribe([this] {
        ++presses;
        DemoJournal::Note(fmt::format("{}.click", Target->Owner().Name()));
        if (Label)
            Label->SetText(presses == 1 ? "Pressed once" : fmt::format("Pressed {} times", presses));
        // A quick second press can land in mid-pulse; stopping the tween and restoring scale 1
        // keeps the pulses from building on each other.
        engine::Tweens::Kill(&Target->Owner());
        Target->GetTransform().SetLocalScale({1, 1, 1});
        engine::Tweens::Scale(Target->GetTransform(), 1.08f, 0.08f).SetLoops(1, engine::LoopType::PingPong);
    });
}

void LinkReporter::OnPointerDown(engine::PointerEventData& eventData)
{
    auto* text = Owner().GetComponent<engine::Text>();
    const std::optional<std::string> link = text ? text->LinkAt(eventData.Position) : std::nullopt;
    // A press beside the links clears the last link, while the journal gets "link:none".
    lastLink = link.value_or("");
    DemoJournal::Note(fmt::format("link:{}", link.value_or("none")));
    if (Status)
        Status->SetText(link ? fmt::format("Link tapped: <b>{}</b>", *link) : std::string("Tapped beside the links"));
}

} // namespace uidemo
