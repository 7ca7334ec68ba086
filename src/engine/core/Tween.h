#pragma once

#include "engine/core/Ease.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/TweenCore.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

// Tweens: values that move from where they are to a target over a duration, advanced in the tween phase
// of every frame (after the routines).
//
//     Tweens::Move(view.GetTransform(), pos, 0.2f).SetEase(Ease::OutQuad).OnComplete([this] { Arrived(); });
//     Tweens::RotateLocal(renderer, 10, 0.1f).SetLoops(2, LoopType::PingPong); // 4 legs of 0.1 s
//     Tweens::DelayedCall(&Owner(), 0.2f, [this] { Play(); });
//     Tweens::Kill(&Owner()); // withdraws every tween and pending delayed call attached to it
//
// Timing. A tween starts at the time of the frame it was made in and first moves in the next frame; a
// tween of 0.3 s made before or during frame k ends exactly at its end value in frame k + 3 under a fixed
// step of 0.1 s, with OnComplete called once, just as WaitSeconds(0.3) begun in frame k ends then. A
// tween takes its start value when it starts moving (after its delay), so tweens in a sequence start from
// where the one before them left the value.
//
// Targets. A tween is attached to a scene object (or to none): it stops, without callbacks, as soon as
// that object is asked to be destroyed, and Kill(object) removes it. A sequence is attached to its own
// object and to every object one of its tweens is attached to. Tweens go on while their object is
// inactive; a component that wants them to stop kills them in OnDisable.
//
// Loops. SetLoops(n, LoopType::Restart) plays n times; SetLoops(n, LoopType::PingPong) makes n round trips
// (2n legs of the duration, ending where it started); -1 loops for ever; 0 plays once. A ping-pong leg back
// plays the eased motion in reverse. Restart and ping-pong work for sequences too.
//
// Rotations take the shorter way round and end exactly at the angle asked for.
//
// Handles are cheap values; once a tween has ended or been killed its handle is inactive and its calls do
// nothing. Main thread only.
class Tween {
public:
    Tween() = default;

    // Made, and neither ended nor killed, and its objects still live.
    bool IsActive() const;

    Tween SetEase(Ease ease) const;
    // Throws std::logic_error for a tween already inside a sequence, whose timing the sequence has fixed.
    Tween SetLoops(int32_t loops, LoopType type = LoopType::Restart) const;
    // Seconds before it starts moving; the start value is taken after the delay. Throws like SetLoops.
    Tween SetDelay(float seconds) const;
    // Called after every step, once the value has been set.
    Tween OnUpdate(std::function<void()> action) const;
    // Called once, when the last play ends (or when the tween is completed by Kill(..., true)).
    Tween OnComplete(std::function<void()> action) const;

    // Removes it; with complete, it first jumps to its end and calls its completion callbacks.
    void Kill(bool complete = false) const;
    void Complete() const { Kill(true); }

    // Seconds of one play (for a sequence, its whole timeline), without delay and loops; 0 when inactive.
    float Duration() const;

    bool operator==(const Tween&) const = default;

protected:
    friend struct Tweens;
    friend class Sequence;
    explicit Tween(detail::TweenId value) : id(value) {}
    detail::TweenCore* Core() const;

    detail::TweenId id;
};

// A timeline of tweens and callbacks, itself a tween (it can loop, be delayed and killed). Build it before
// its first frame; a tween put into a sequence is driven by it and no longer runs on its own.
//
//     Tweens::NewSequence(&Owner())
//         .Append(Tweens::RotateLocal(t, -angle, time / 2))
//         .Append(Tweens::RotateLocal(t, angle, time).SetLoops(2, LoopType::PingPong))
//         .Append(Tweens::RotateLocal(t, 0, time / 2))
//         .AppendInterval(pause)
//         .SetLoops(-1);
//
// The building calls throw std::logic_error for a sequence that has started, and for a tween that has
// started, is endless, is already in a sequence, or is the sequence itself.
class Sequence : public Tween {
public:
    Sequence() = default;

    // At the end of the timeline.
    Sequence Append(Tween tween) const;
    // At the start of the tween added last, so both run together.
    Sequence Join(Tween tween) const;
    // At that many seconds from the start of the timeline.
    Sequence Insert(float atSeconds, Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    // Moves everything already in it later by that many seconds.
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float atSeconds, std::function<void()> callback) const;

private:
    friend struct Tweens;
    explicit Sequence(detail::TweenId value) : Tween(value) {}
    detail::SequenceCore& Building() const;
};

// Something with an opacity: a renderer, a label, a canvas group (Alpha() and SetAlpha(float)).
template <class T>
concept HasAlpha = std::derived_from<T, Component> && requires(T& t, float a) {
    { t.Alpha() } -> std::convertible_to<float>;
    t.SetAlpha(a);
};

// A UI rectangle placed by an anchored position (AnchoredPosition() and SetAnchoredPosition(Vec2)).
template <class T>
concept HasAnchoredPosition = std::derived_from<T, Component> && requires(T& t, Vec2 p) {
    { t.AnchoredPosition() } -> std::convertible_to<Vec2>;
    t.SetAnchoredPosition(p);
};

struct Tweens {
    // ---- Transforms (attached to the transform's object) ----
    static Tween Move(Transform& transform, Vec3 to, float duration);      // world position
    static Tween MoveLocal(Transform& transform, Vec3 to, float duration); // local position
    static Tween Rotate(Transform& transform, float degrees, float duration);      // world rotation about z
    static Tween RotateLocal(Transform& transform, float degrees, float duration); // local rotation about z
    static Tween Scale(Transform& transform, Vec3 to, float duration);      // local scale
    static Tween Scale(Transform& transform, float to, float duration);     // local scale, all axes
    static Tween ScaleX(Transform& transform, float to, float duration);
    static Tween ScaleY(Transform& transform, float to, float duration);

    // ---- Any property, through a getter and a setter; attached to target (may be nullptr) ----
    // V is float, Vec2, Vec3 or Color, taken from `to`:
    //     Tweens::To(&Owner(), [this] { return Volume(); }, [this](float v) { SetVolume(v); }, 0.0f, 0.5f);
    template <class V>
    static Tween To(GameObject* target, std::function<std::type_identity_t<V>()> get,
        std::function<void(std::type_identity_t<V>)> set, V to, float duration);

    // ---- Components with the usual property names (attached to the component's object, and alive only
    // as long as the component) ----
    template <HasAlpha T>
    static Tween Fade(T& graphic, float to, float duration)
    {
        T* g = &graphic;
        return Of(graphic, To<float>(
            &graphic.Owner(), [g] { return static_cast<float>(g->Alpha()); }, [g](float a) { g->SetAlpha(a); }, to, duration));
    }
    template <HasAnchoredPosition T>
    static Tween MoveAnchored(T& rect, Vec2 to, float duration)
    {
        T* r = &rect;
        return Of(rect, To<Vec2>(
            &rect.Owner(), [r] { return static_cast<Vec2>(r->AnchoredPosition()); }, [r](Vec2 p) { r->SetAnchoredPosition(p); }, to,
            duration));
    }
    template <HasAnchoredPosition T>
    static Tween MoveAnchoredY(T& rect, float to, float duration)
    {
        T* r = &rect;
        return Of(rect, To<float>(
            &rect.Owner(), [r] { return static_cast<Vec2>(r->AnchoredPosition()).y; },
            [r](float y) { r->SetAnchoredPosition(Vec2(static_cast<Vec2>(r->AnchoredPosition()).x, y)); }, to, duration));
    }

    // ---- Values, calls, sequences ----
    // Runs a value from `from` to `to`, calling onValue with it at every step. V as for To.
    template <class V>
    static Tween Value(GameObject* target, V from, V to, float duration, std::function<void(std::type_identity_t<V>)> onValue);
    // Calls action once, `delay` seconds from now.
    static Tween DelayedCall(GameObject* target, float delay, std::function<void()> action);
    static Sequence NewSequence(GameObject* target = nullptr);

    // ---- Control ----
    // Kills every tween and pending delayed call attached to the object; with complete, each first jumps
    // to its end with its callbacks. Returns how many were killed.
    static int Kill(GameObject* target, bool complete = false);
    static void KillAll();
    static bool IsTweening(GameObject* target);
    // Running free-standing tweens and sequences.
    static int ActiveCount();
    // Those attached to an object (nullptr: to none) that passes `counted`.
    static int ActiveCount(const std::function<bool(const GameObject*)>& counted);

    // The tween phase of the frame.
    static void Update(float deltaTime);

private:
    // Ties a component tween's life to the component as well as its object.
    static Tween Of(Component& component, Tween tween);
    static Tween Turn(Transform& transform, float degrees, float duration, bool local);
};

// ---- Templates ---------------------------------------------------------------------------------------

namespace detail {
template <class V>
concept Tweenable = std::same_as<V, float> || std::same_as<V, Vec2> || std::same_as<V, Vec3> || std::same_as<V, Color>;

template <class V>
V Interpolate(const V& from, const V& to, float eased, Edge edge)
{
    static_assert(Tweenable<V>, "a tween animates a float, Vec2, Vec3 or Color (write 1.0f, not 1)");
    if (edge == Edge::Start)
        return from;
    if (edge == Edge::End)
        return to;
    return Lerp(from, to, eased);
}
} // namespace detail

template <class V>
Tween Tweens::To(GameObject* target, std::function<std::type_identity_t<V>()> get,
    std::function<void(std::type_identity_t<V>)> set, V to, float duration)
{
    struct Range {
        V from{};
        V to{};
    };
    auto range = std::make_shared<Range>(Range{V{}, to});
    detail::TweenDriver driver;
    driver.begin = [range, get = std::move(get)] { range->from = get(); };
    driver.apply = [range, set = std::move(set)](float eased, detail::Edge edge) {
        set(detail::Interpolate(range->from, range->to, eased, edge));
    };
    return Tween(detail::CreateTweener(target, nullptr, duration, std::move(driver)));
}

template <class V>
Tween Tweens::Value(GameObject* target, V from, V to, float duration, std::function<void(std::type_identity_t<V>)> onValue)
{
    detail::TweenDriver driver;
    driver.apply = [from, to, onValue = std::move(onValue)](float eased, detail::Edge edge) {
        if (onValue)
            onValue(detail::Interpolate(from, to, eased, edge));
    };
    return Tween(detail::CreateTweener(target, nullptr, duration, std::move(driver)));
}

} // namespace engine
