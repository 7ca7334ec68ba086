#pragma once

// The inside of the tween library, shared by Tween.cpp and TweenSequence.cpp and by the templates of
// Tween.h. Callers use Tween.h.

#include "engine/core/Ease.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;
class GameObject;

// How a looping tween repeats (Tween::SetLoops); part of the public interface of Tween.h.
enum class LoopType : int32_t {
    Restart = 0, // every play starts again from the start value
    PingPong,    // plays go forth and back; a count of n is n round trips
};

namespace detail {

struct TweenId {
    uint32_t index = 0; // 0 is "no tween"
    uint32_t generation = 0;

    constexpr bool operator==(const TweenId&) const = default;
};

// Where a tweener's value lies: exactly at its start, exactly at its end, or between.
enum class Edge { Inside, Start, End };

// What a tweener drives. `begin` runs when the tween starts moving (after its delay): it reads the value to
// start from. `apply` sets the value for an eased share of the way: at Edge::Start it must set exactly the
// start value and at Edge::End exactly the end value, so that float steps never leave a tween short.
struct TweenDriver {
    std::function<void()> begin;
    std::function<void(float eased, Edge edge)> apply;
};

// One tween: a tweener or a sequence. Its clock is `position`, the time into its plays (delay excluded).
class TweenCore {
public:
    virtual ~TweenCore() = default;

    // One play, in seconds.
    virtual double PlayDuration() const = 0;
    // Places everything it drives at `at` (0 to the total duration). atEnd: `at` is the end of a play, to be
    // shown as that play's end rather than the next play's start.
    virtual void Render(double at, bool atEnd) = 0;
    // Back to the start of the first play, without callbacks (a sequence restarting its loop).
    virtual void Rewind() = 0;
    virtual bool AttachedTo(ObjectId object) const;
    virtual void MarkKilled() { killed = true; }

    // Number of plays; -1 for endless.
    int32_t Plays() const;
    // Seconds of all plays; infinity for endless.
    double TotalDuration() const;
    // Delay plus plays, as a sequence places it.
    double Span() const { return delay + TotalDuration(); }
    // Not killed, and the objects it is attached to live and are not being destroyed.
    bool IsAlive() const;

    // Moves the clock to newPosition and renders there, with OnUpdate and, on reaching the end, the
    // completion callbacks when `callbacks` is set.
    void MoveTo(double newPosition, bool callbacks);
    // The same with the delay counted in: `local` seconds since the sequence reached this tween.
    void MoveToWithDelay(double local);
    // One frame of a free-standing tween: the delay first, then the plays.
    void Advance(double seconds);
    // Jumps to the end with its callbacks: the last play's end, or for an endless tween the end of the
    // play under way.
    void Finish();

    TweenId id;
    Ref<GameObject> target; // the object it is attached to: killing that object's tweens kills it
    Ref<Component> guard;   // a component whose property it drives, when it drives one
    float delay = 0;
    int32_t loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    std::function<void()> action; // a delayed call's own work, before OnComplete
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    int64_t createdFrame = 0; // the frame it was made in, which does not advance it
    double delayElapsed = 0;
    double position = 0;
    bool begun = false;     // has rendered once (start values taken)
    bool completed = false;
    bool killed = false;
    bool nested = false; // part of a sequence, which drives it
};

class Tweener final : public TweenCore {
public:
    double PlayDuration() const override { return duration; }
    void Render(double at, bool atEnd) override;
    void Rewind() override;

    double duration = 0;
    TweenDriver driver;
};

class SequenceCore final : public TweenCore {
public:
    struct Item {
        double at = 0;
        TweenCore* tween = nullptr;    // a nested tween, or
        std::function<void()> callback; // a callback at that time
    };

    double PlayDuration() const override { return duration; }
    void Render(double at, bool atEnd) override;
    void Rewind() override;
    bool AttachedTo(ObjectId object) const override;
    void MarkKilled() override;

    // Building (before it first runs).
    void Add(double at, TweenCore* tween);
    void AddCallback(double at, std::function<void()> callback);
    void ShiftAll(double seconds);
    bool Locked() const { return begun; }

    std::vector<Item> items;
    double duration = 0;
    double lastStart = 0; // where Join places a tween: the start of the last one added

private:
    // Moves the cursor within the current play to `local` (0 to duration), forward or backward.
    void MoveCursor(double local);
    void RewindChildren();
    bool PlayIsBackward(int64_t play) const { return loopType == LoopType::PingPong && play % 2 == 1; }

    int64_t currentPlay = 0;
    double cursor = -1; // time within the current play; -1 before its start
};

// The registry of every tween: slots with generations for the handles, and the free-standing tweens in the
// order they were made.
class TweenRegistry {
public:
    static TweenRegistry& Instance();

    TweenCore* Find(TweenId id) const;
    // Takes the tween, gives it its id and, unless it is to be nested, puts it on the running list.
    TweenCore* Add(std::unique_ptr<TweenCore> tween);

    void Update(double deltaTime);
    // Kills one tween, first completing it when asked.
    void Kill(TweenCore* tween, bool complete);
    int Kill(ObjectId object, bool complete);
    void KillAll();
    bool IsTweening(ObjectId object) const;
    int ActiveCount() const;
    // Those whose target (nullptr for none) passes `counted`.
    int ActiveCount(const std::function<bool(const GameObject*)>& counted) const;
    // Removes finished and killed tweens, unless an update or kill is running.
    void Compact();

private:
    struct Slot {
        std::unique_ptr<TweenCore> tween;
        uint32_t generation = 1;
    };
    class BusyScope;

    void Release(TweenCore* tween);

    std::vector<Slot> slots = std::vector<Slot>(1);
    std::vector<uint32_t> freeSlots;
    std::vector<TweenCore*> running;
    int busy = 0;
};

// Makes a tweener attached to target (may be nullptr) and, when guard is set, alive only while that
// component is. The templates of Tween.h come through here.
TweenId CreateTweener(GameObject* target, Component* guard, float duration, TweenDriver driver);

} // namespace detail
} // namespace engine
