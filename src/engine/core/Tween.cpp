#include "engine/core/Tween.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {
namespace detail {

// ---- The clock of one tween ------------------------------------------------------------------------

namespace {

// Which play `at` falls in and how far into it, robust against `at` being a product k × duration computed
// elsewhere: the play found always satisfies play × duration <= at < (play + 1) × duration.
int64_t PlayAt(double at, double duration)
{
    auto play = static_cast<int64_t>(std::floor(at / duration));
    if (static_cast<double>(play) * duration > at)
        --play;
    else if (static_cast<double>(play + 1) * duration <= at)
        ++play;
    return std::max<int64_t>(play, 0);
}

} // namespace

int32_t TweenCore::Plays() const
{
    if (PlayDuration() <= 0)
        return 1; // nothing to repeat
    if (loops < 0)
        return -1;
    if (loopType == LoopType::PingPong)
        return loops == 0 ? 1 : 2 * loops;
    return std::max(loops, 1);
}

double TweenCore::TotalDuration() const
{
    const int32_t plays = Plays();
    return plays < 0 ? std::numeric_limits<double>::infinity() : plays * PlayDuration();
}

bool TweenCore::IsAlive() const
{
    if (killed)
        return false;
    if (target.IsSet()) {
        const GameObject* object = target.Get();
        if (!object || object->IsBeingDestroyed())
            return false;
    }
    if (guard.IsSet()) {
        const Component* component = guard.Get();
        if (!component || component->IsBeingDestroyed())
            return false;
    }
    return true;
}

bool TweenCore::AttachedTo(ObjectId object) const
{
    return target.IsSet() && target.Id() == object;
}

void TweenCore::MoveTo(double newPosition, bool callbacks)
{
    const double total = TotalDuration();
    const double play = PlayDuration();
    const bool finite = std::isfinite(total);
    newPosition = std::max(newPosition, 0.0);
    if (finite && newPosition >= total - Time::Tolerance) {
        newPosition = total;
    } else if (play > 0) {
        // Steps of the frame clock reach the end of a play only approximately; snap to it.
        const double k = std::round(newPosition / play);
        if (std::abs(newPosition - k * play) <= Time::Tolerance)
            newPosition = k * play;
    }
    const bool atEnd = finite && newPosition >= total;
    Render(newPosition, atEnd);
    position = newPosition;
    begun = true;
    if (!IsAlive())
        return; // a callback inside a sequence killed it, or its object
    if (callbacks && onUpdate)
        onUpdate();
    if (!atEnd) {
        completed = false;
        return;
    }
    if (completed || !IsAlive())
        return;
    completed = true;
    if (!callbacks)
        return;
    if (action)
        action();
    if (onComplete && !killed)
        onComplete();
}

void TweenCore::MoveToWithDelay(double local)
{
    if (!IsAlive())
        return;
    if (local < delay - Time::Tolerance) {
        if (begun && position > 0)
            MoveTo(0, true); // a ping-pong sequence going back past this tween's start
        return;
    }
    MoveTo(local - delay, true);
}

void TweenCore::Advance(double seconds)
{
    double step = seconds;
    if (delayElapsed < delay) {
        delayElapsed += step;
        if (delayElapsed < delay - Time::Tolerance)
            return;
        step = std::max(0.0, delayElapsed - delay);
        delayElapsed = delay;
    }
    MoveTo(position + step, true);
}

void TweenCore::Finish()
{
    if (completed || killed)
        return;
    if (!IsAlive()) {
        MarkKilled();
        return;
    }
    delayElapsed = delay;
    if (std::isfinite(TotalDuration())) {
        MoveTo(TotalDuration(), true);
        return;
    }
    // Endless: the end of the play under way.
    const double play = PlayDuration();
    const double end = static_cast<double>(PlayAt(position, play) + 1) * play;
    Render(end, true);
    position = end;
    begun = true;
    if (!IsAlive())
        return;
    if (onUpdate)
        onUpdate();
    completed = true;
    if (action && IsAlive())
        action();
    if (onComplete && !killed)
        onComplete();
}

// ---- Tweener -----------------------------------------------------------------------------------------

void Tweener::Render(double at, bool atEnd)
{
    if (!begun) {
        begun = true;
        if (driver.begin)
            driver.begin();
    }
    if (!driver.apply)
        return;
    int64_t play = 0;
    double t = 1;
    if (duration > 0) {
        if (atEnd) {
            play = std::max<int64_t>(0, std::llround(at / duration) - 1);
        } else {
            play = PlayAt(at, duration);
            t = (at - static_cast<double>(play) * duration) / duration;
            const int32_t plays = Plays();
            if (plays > 0 && play >= plays) {
                play = plays - 1;
                t = 1;
            }
            t = std::clamp(t, 0.0, 1.0);
        }
    }
    const bool backward = loopType == LoopType::PingPong && play % 2 == 1;
    const double progress = backward ? 1 - t : t;
    const Edge edge = progress >= 1 ? Edge::End : progress <= 0 ? Edge::Start : Edge::Inside;
    driver.apply(Evaluate(ease, static_cast<float>(progress)), edge);
}

void Tweener::Rewind()
{
    if (!begun)
        return;
    position = 0;
    completed = false;
    if (driver.apply && IsAlive())
        driver.apply(0, Edge::Start);
}

// ---- Registry ----------------------------------------------------------------------------------------

class TweenRegistry::BusyScope {
public:
    explicit BusyScope(TweenRegistry& r) : registry(r) { ++registry.busy; }
    ~BusyScope()
    {
        --registry.busy;
        registry.Compact();
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    TweenRegistry& registry;
};

TweenRegistry& TweenRegistry::Instance()
{
    static TweenRegistry registry;
    return registry;
}

TweenCore* TweenRegistry::Find(TweenId id) const
{
    if (id.index == 0 || id.index >= slots.size())
        return nullptr;
    const Slot& slot = slots[id.index];
    return slot.generation == id.generation ? slot.tween.get() : nullptr;
}

TweenCore* TweenRegistry::Add(std::unique_ptr<TweenCore> tween)
{
    uint32_t index;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    }
    TweenCore* raw = tween.get();
    raw->id = {index, slots[index].generation};
    raw->createdFrame = Time::FrameCount();
    slots[index].tween = std::move(tween);
    running.push_back(raw);
    return raw;
}

void TweenRegistry::Update(double deltaTime)
{
    BusyScope scope(*this);
    const int64_t frame = Time::FrameCount();
    const size_t count = running.size(); // tweens made during this phase start moving next frame
    for (size_t i = 0; i < count; ++i) {
        TweenCore* tween = running[i];
        if (tween->nested || tween->killed || tween->completed)
            continue;
        if (!tween->IsAlive()) {
            tween->MarkKilled(); // its object died: stop without callbacks
            continue;
        }
        if (tween->createdFrame == frame)
            continue;
        tween->Advance(deltaTime);
    }
}

void TweenRegistry::Kill(TweenCore* tween, bool complete)
{
    // Busy while the callbacks of a completion run, so that nothing frees the tween under them.
    BusyScope scope(*this);
    if (complete)
        tween->Finish();
    tween->MarkKilled();
}

int TweenRegistry::Kill(ObjectId object, bool complete)
{
    BusyScope scope(*this);
    int killed = 0;
    const size_t count = running.size();
    for (size_t i = 0; i < count; ++i) {
        TweenCore* tween = running[i];
        if (tween->nested || tween->killed || tween->completed || !tween->AttachedTo(object))
            continue;
        if (complete)
            tween->Finish();
        tween->MarkKilled();
        ++killed;
    }
    return killed;
}

void TweenRegistry::KillAll()
{
    BusyScope scope(*this);
    for (size_t i = 0; i < running.size(); ++i)
        running[i]->MarkKilled();
}

bool TweenRegistry::IsTweening(ObjectId object) const
{
    return std::any_of(running.begin(), running.end(), [object](const TweenCore* t) {
        return !t->nested && !t->completed && t->IsAlive() && t->AttachedTo(object);
    });
}

int TweenRegistry::ActiveCount() const
{
    return static_cast<int>(std::count_if(
        running.begin(), running.end(), [](const TweenCore* t) { return !t->nested && !t->completed && t->IsAlive(); }));
}

int TweenRegistry::ActiveCount(const std::function<bool(const GameObject*)>& counted) const
{
    return static_cast<int>(std::count_if(running.begin(), running.end(), [&counted](const TweenCore* t) {
        return !t->nested && !t->completed && t->IsAlive() && counted(t->target.Get());
    }));
}

void TweenRegistry::Compact()
{
    if (busy > 0)
        return;
    std::vector<TweenCore*> finished;
    std::erase_if(running, [&finished](TweenCore* t) {
        if (t->nested)
            return true; // its sequence holds it now
        if (!t->killed && !t->completed)
            return false;
        finished.push_back(t);
        return true;
    });
    if (finished.empty())
        return;
    // Freeing runs the destructors of captured state, which may call back here.
    ++busy;
    for (TweenCore* t : finished)
        Release(t);
    --busy;
}

void TweenRegistry::Release(TweenCore* tween)
{
    if (auto* sequence = dynamic_cast<SequenceCore*>(tween))
        for (const SequenceCore::Item& item : sequence->items)
            if (item.tween)
                Release(item.tween);
    Slot& slot = slots[tween->id.index];
    ++slot.generation;
    freeSlots.push_back(tween->id.index);
    std::unique_ptr<TweenCore> owned = std::move(slot.tween);
    // owned goes here, with its callbacks.
}

TweenId CreateTweener(GameObject* target, Component* guard, float duration, TweenDriver driver)
{
    auto tweener = std::make_unique<Tweener>();
    tweener->duration = std::max(0.0f, duration);
    tweener->driver = std::move(driver);
    tweener->target = Ref<GameObject>(target);
    tweener->guard = Ref<Component>(guard);
    return TweenRegistry::Instance().Add(std::move(tweener))->id;
}

} // namespace detail

using detail::TweenCore;
using detail::TweenRegistry;

// ---- Tween handle ------------------------------------------------------------------------------------

TweenCore* Tween::Core() const
{
    return TweenRegistry::Instance().Find(id);
}

bool Tween::IsActive() const
{
    const TweenCore* core = Core();
    return core && !core->completed && core->IsAlive();
}

Tween Tween::SetEase(Ease ease) const
{
    if (TweenCore* core = Core())
        core->ease = ease;
    return *this;
}

Tween Tween::SetLoops(int32_t loops, LoopType type) const
{
    if (TweenCore* core = Core()) {
        if (core->nested)
            throw std::logic_error("Tween::SetLoops: the tween is inside a sequence, which has fixed its timing");
        core->loops = loops;
        core->loopType = type;
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) const
{
    if (TweenCore* core = Core()) {
        if (core->nested)
            throw std::logic_error("Tween::SetDelay: the tween is inside a sequence, which has fixed its timing");
        core->delay = std::max(0.0f, seconds);
    }
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> action) const
{
    if (TweenCore* core = Core())
        core->onUpdate = std::move(action);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const
{
    if (TweenCore* core = Core())
        core->onComplete = std::move(action);
    return *this;
}

void Tween::Kill(bool complete) const
{
    TweenCore* core = Core();
    if (core && !core->killed && !core->completed)
        TweenRegistry::Instance().Kill(core, complete);
}

float Tween::Duration() const
{
    const TweenCore* core = Core();
    return core && !core->killed ? static_cast<float>(core->PlayDuration()) : 0.0f;
}

// ---- Tweens ------------------------------------------------------------------------------------------

namespace {

// The turn from one angle to another the shorter way round, in (-180, 180].
float ShortestTurn(float from, float to)
{
    float turn = std::remainder(to - from, 360.0f);
    if (turn <= -180.0f)
        turn += 360.0f;
    return turn;
}

} // namespace

Tween Tweens::Turn(Transform& transform, float degrees, float duration, bool local)
{
    struct Turn {
        float from = 0;
        float turn = 0;
    };
    auto turn = std::make_shared<Turn>();
    Transform* t = &transform;
    detail::TweenDriver driver;
    driver.begin = [turn, t, degrees, local] {
        turn->from = local ? t->LocalRotation() : t->Rotation();
        turn->turn = ShortestTurn(turn->from, degrees);
    };
    driver.apply = [turn, t, degrees, local](float eased, detail::Edge edge) {
        const float value = edge == detail::Edge::End ? degrees
            : edge == detail::Edge::Start             ? turn->from
                                                      : turn->from + turn->turn * eased;
        if (local)
            t->SetLocalRotation(value);
        else
            t->SetRotation(value);
    };
    return Tween(detail::CreateTweener(&transform.Owner(), nullptr, duration, std::move(driver)));
}

Tween Tweens::Move(Transform& transform, Vec3 to, float duration)
{
    Transform* t = &transform;
    return To<Vec3>(&transform.Owner(), [t] { return t->Position(); }, [t](Vec3 p) { t->SetPosition(p); }, to, duration);
}

Tween Tweens::MoveLocal(Transform& transform, Vec3 to, float duration)
{
    Transform* t = &transform;
    return To<Vec3>(
        &transform.Owner(), [t] { return t->LocalPosition(); }, [t](Vec3 p) { t->SetLocalPosition(p); }, to, duration);
}

Tween Tweens::Rotate(Transform& transform, float degrees, float duration)
{
    return Turn(transform, degrees, duration, false);
}

Tween Tweens::RotateLocal(Transform& transform, float degrees, float duration)
{
    return Turn(transform, degrees, duration, true);
}

Tween Tweens::Scale(Transform& transform, Vec3 to, float duration)
{
    Transform* t = &transform;
    return To<Vec3>(&transform.Owner(), [t] { return t->LocalScale(); }, [t](Vec3 s) { t->SetLocalScale(s); }, to, duration);
}

Tween Tweens::Scale(Transform& transform, float to, float duration)
{
    return Scale(transform, Vec3(to, to, to), duration);
}

Tween Tweens::ScaleX(Transform& transform, float to, float duration)
{
    Transform* t = &transform;
    return To<float>(
        &transform.Owner(), [t] { return t->LocalScale().x; },
        [t](float x) {
            Vec3 s = t->LocalScale();
            s.x = x;
            t->SetLocalScale(s);
        },
        to, duration);
}

Tween Tweens::ScaleY(Transform& transform, float to, float duration)
{
    Transform* t = &transform;
    return To<float>(
        &transform.Owner(), [t] { return t->LocalScale().y; },
        [t](float y) {
            Vec3 s = t->LocalScale();
            s.y = y;
            t->SetLocalScale(s);
        },
        to, duration);
}

Tween Tweens::DelayedCall(GameObject* target, float delay, std::function<void()> action)
{
    const detail::TweenId id = detail::CreateTweener(target, nullptr, delay, {});
    TweenRegistry::Instance().Find(id)->action = std::move(action);
    return Tween(id);
}

Sequence Tweens::NewSequence(GameObject* target)
{
    auto sequence = std::make_unique<detail::SequenceCore>();
    sequence->target = Ref<GameObject>(target);
    return Sequence(TweenRegistry::Instance().Add(std::move(sequence))->id);
}

int Tweens::Kill(GameObject* target, bool complete)
{
    return target ? TweenRegistry::Instance().Kill(target->Id(), complete) : 0;
}

void Tweens::KillAll()
{
    TweenRegistry::Instance().KillAll();
}

bool Tweens::IsTweening(GameObject* target)
{
    return target && TweenRegistry::Instance().IsTweening(target->Id());
}

int Tweens::ActiveCount()
{
    return TweenRegistry::Instance().ActiveCount();
}

int Tweens::ActiveCount(const std::function<bool(const GameObject*)>& counted)
{
    return TweenRegistry::Instance().ActiveCount(counted);
}

void Tweens::Update(float deltaTime)
{
    TweenRegistry::Instance().Update(deltaTime);
}

Tween Tweens::Of(Component& component, Tween tween)
{
    if (TweenCore* core = tween.Core())
        core->guard = Ref<Component>(&component);
    return tween;
}

} // namespace engine
