#include "engine/core/Tween.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {
namespace detail {

// ---- Sequence timeline -------------------------------------------------------------------------------

void SequenceCore::Add(double at, TweenCore* tween)
{
    tween->nested = true;
    items.push_back({at, tween, {}});
    lastStart = at;
    duration = std::max(duration, at + tween->Span());
}

void SequenceCore::AddCallback(double at, std::function<void()> callback)
{
    items.push_back({at, nullptr, std::move(callback)});
    duration = std::max(duration, at);
}

void SequenceCore::ShiftAll(double seconds)
{
    for (Item& item : items)
        item.at += seconds;
    duration += seconds;
    lastStart += seconds;
}

bool SequenceCore::AttachedTo(ObjectId object) const
{
    if (TweenCore::AttachedTo(object))
        return true;
    return std::any_of(items.begin(), items.end(), [object](const Item& item) { return item.tween && item.tween->AttachedTo(object); });
}

void SequenceCore::MarkKilled()
{
    killed = true;
    for (Item& item : items)
        if (item.tween)
            item.tween->MarkKilled();
}

void SequenceCore::Render(double at, bool atEnd)
{
    if (!begun) {
        begun = true; // no more building from here on
        std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.at < b.at; });
    }
    if (duration <= 0) {
        MoveCursor(0); // everything sits at 0: callbacks run, tweens of no length end
        return;
    }
    int64_t play = 0;
    double t = duration;
    if (atEnd) {
        play = std::max<int64_t>(0, std::llround(at / duration) - 1);
    } else {
        play = std::max<int64_t>(0, static_cast<int64_t>(std::floor(at / duration)));
        if (static_cast<double>(play) * duration > at)
            --play;
        else if (static_cast<double>(play + 1) * duration <= at)
            ++play;
        t = at - static_cast<double>(play) * duration;
        const int32_t plays = Plays();
        if (plays > 0 && play >= plays) {
            play = plays - 1;
            t = duration;
        }
    }
    // Finish the plays passed over, each in its own direction; a restart puts everything back first.
    while (currentPlay < play) {
        MoveCursor(PlayIsBackward(currentPlay) ? 0 : duration);
        if (killed)
            return;
        ++currentPlay;
        if (loopType == LoopType::Restart) {
            RewindChildren();
            cursor = -1;
        }
    }
    // An eased sequence runs its timeline faster or slower; a linear one keeps the exact time.
    const double local = ease == Ease::Linear
        ? std::clamp(t, 0.0, duration)
        : std::clamp(static_cast<double>(Evaluate(ease, static_cast<float>(t / duration))) * duration, 0.0, duration);
    MoveCursor(PlayIsBackward(play) ? duration - local : local);
}

void SequenceCore::Rewind()
{
    RewindChildren();
    cursor = -1;
    currentPlay = 0;
    position = 0;
    completed = false;
}

void SequenceCore::RewindChildren()
{
    // Later tweens first, so that where several drive one value the earliest start value is left.
    for (size_t i = items.size(); i-- > 0;)
        if (TweenCore* tween = items[i].tween; tween && tween->begun && tween->IsAlive())
            tween->Rewind();
}

void SequenceCore::MoveCursor(double local)
{
    if (local == cursor)
        return;
    if (local > cursor) {
        for (size_t i = 0; i < items.size(); ++i) {
            Item& item = items[i];
            if (TweenCore* tween = item.tween) {
                if (local < item.at || !tween->IsAlive())
                    continue;
                const double reached = std::min(local - item.at, tween->Span());
                if (tween->completed && reached >= tween->Span())
                    continue;
                tween->MoveToWithDelay(reached);
            } else if (cursor < item.at && item.at <= local && item.callback) {
                item.callback();
            }
            if (killed)
                return;
        }
    } else {
        for (size_t i = items.size(); i-- > 0;) {
            Item& item = items[i];
            if (TweenCore* tween = item.tween) {
                if (!tween->begun || !tween->IsAlive())
                    continue;
                tween->MoveToWithDelay(std::clamp(local - item.at, 0.0, tween->Span()));
            } else if (local <= item.at && item.at < cursor && item.callback) {
                item.callback();
            }
            if (killed)
                return;
        }
    }
    cursor = local;
}

} // namespace detail

// ---- Sequence handle ---------------------------------------------------------------------------------

namespace {

detail::TweenCore& Addable(detail::TweenCore* core, const detail::SequenceCore& sequence, const char* call)
{
    const std::string where = std::string("Sequence::") + call + ": ";
    if (!core || core->killed || core->completed)
        throw std::logic_error(where + "the tween has ended or was killed");
    if (core == &sequence)
        throw std::logic_error(where + "a sequence cannot contain itself");
    if (core->nested)
        throw std::logic_error(where + "the tween is already in a sequence");
    if (core->begun || core->delayElapsed > 0)
        throw std::logic_error(where + "the tween has already started");
    if (core->Plays() < 0)
        throw std::logic_error(where + "an endless tween cannot be part of a sequence");
    return *core;
}

} // namespace

detail::SequenceCore& Sequence::Building() const
{
    auto* core = dynamic_cast<detail::SequenceCore*>(Core());
    if (!core || core->killed || core->completed)
        throw std::logic_error("Sequence: the sequence has ended or was killed");
    if (core->Locked())
        throw std::logic_error("Sequence: a sequence cannot change once it has started");
    return *core;
}

Sequence Sequence::Append(Tween tween) const
{
    detail::SequenceCore& s = Building();
    s.Add(s.duration, &Addable(tween.Core(), s, "Append"));
    return *this;
}

Sequence Sequence::Join(Tween tween) const
{
    detail::SequenceCore& s = Building();
    s.Add(s.lastStart, &Addable(tween.Core(), s, "Join"));
    return *this;
}

Sequence Sequence::Insert(float atSeconds, Tween tween) const
{
    detail::SequenceCore& s = Building();
    s.Add(std::max(0.0f, atSeconds), &Addable(tween.Core(), s, "Insert"));
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const
{
    detail::SequenceCore& s = Building();
    s.duration += std::max(0.0f, seconds);
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const
{
    Building().ShiftAll(std::max(0.0f, seconds));
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const
{
    detail::SequenceCore& s = Building();
    s.AddCallback(s.duration, std::move(callback));
    return *this;
}

Sequence Sequence::InsertCallback(float atSeconds, std::function<void()> callback) const
{
    Building().AddCallback(std::max(0.0f, atSeconds), std::move(callback));
    return *this;
}

} // namespace engine
