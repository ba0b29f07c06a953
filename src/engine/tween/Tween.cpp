/*
 * Runs move and scale tweens for scene objects. The static calls read the argument table into a
 * record with both end values already fixed and hand it to the world's tween module, which steps
 * its records on each OnTweens call and writes the eased values to the transforms. Ended cycles
 * are gathered during the step and reported once the module's list is whole again, so completion
 * calls can start or stop tweens.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

// Accepts int as well as float, since a literal such as 2 is stored as int. Another type is logged
// and then treated as absent, so the caller's default applies.
std::optional<float> TweenArgs::Float(const std::string& key) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return std::nullopt;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    if (auto* i = std::get_if<int>(&it->second)) return static_cast<float>(*i);
    Log::Error("Tween: parameter \"{}\" is not a number", key);
    return std::nullopt;
}

namespace {
Vec3 Current(SceneObject& o, TweenSystem::Kind kind, bool local) {
    if (kind == TweenSystem::Kind::Scale) return o.transform().LocalScale();
    return local ? o.transform().LocalPosition() : o.transform().Position();
}

void Apply(SceneObject& o, TweenSystem::Kind kind, bool local, const Vec3& v) {
    if (kind == TweenSystem::Kind::Scale) o.transform().SetLocalScale(v);
    else if (local) o.transform().SetLocalPosition(v);
    else o.transform().SetPosition(v);
}

void Start(SceneObject& o, const TweenArgs& a, TweenSystem::Kind kind, bool from) {
    TweenSystem::Running r;
    r.target = &o;
    r.kind = kind;
    r.local = kind == TweenSystem::Kind::Scale || a.Get<bool>("islocal").value_or(false);
    // The end points are taken now, not when the delay runs out. An axis not given has equal ends
    // but is still written at every step, overriding other changes to it.
    Vec3 here = Current(o, kind, r.local);
    Vec3 there = here;
    if (auto x = a.Float("x")) there.x = *x;
    if (auto y = a.Float("y")) there.y = *y;
    if (auto z = a.Float("z")) there.z = *z;
    r.from = from ? there : here;
    r.to = from ? here : there;
    r.time = std::max(0.0f, a.Float("time").value_or(1.0f));
    r.delay = std::max(0.0f, a.Float("delay").value_or(0.0f));
    r.ease = a.Get<EaseType>("easetype").value_or(EaseType::Linear);
    r.loop = a.Get<LoopType>("looptype").value_or(LoopType::None);
    r.name = a.Get<std::string>("name").value_or("");
    // Get returns nothing on a type mismatch, so the one "oncomplete" value fills either the name
    // or the function, not both.
    r.onCompleteName = a.Get<std::string>("oncomplete").value_or("");
    r.onComplete = a.Get<std::function<void()>>("oncomplete").value_or(nullptr);
    if (from) Apply(o, kind, r.local, r.from); // a From tween shows its start at once
    TweenSystem::Get(o.GetWorld()).Add(std::move(r));
}

void Complete(const TweenSystem::Running& r) {
    if (r.onComplete) r.onComplete();
    if (r.onCompleteName.empty()) return;
    SceneObject* o = r.target.Get();
    if (!o) return;
    bool handled = false;
    // Copy first: a receiver may add or remove components.
    std::vector<Ref<Component>> comps;
    for (const auto& c : o->Components()) comps.emplace_back(c.get());
    // A component gone since the copy gives null and is skipped. The |= still calls the later
    // receivers after one has answered.
    for (auto& c : comps)
        if (auto* m = dynamic_cast<MessageReceiver*>(c.Get()); m && c->Enabled()) handled |= m->OnMessage(r.onCompleteName);
    if (!handled) Log::Warning("Tween: nothing on \"{}\" answers \"{}\"", o->Name(), r.onCompleteName);
}
} // namespace

void Tween::MoveTo(SceneObject& o, const TweenArgs& a) { Start(o, a, TweenSystem::Kind::Move, false); }
void Tween::MoveFrom(SceneObject& o, const TweenArgs& a) { Start(o, a, TweenSystem::Kind::Move, true); }
void Tween::ScaleTo(SceneObject& o, const TweenArgs& a) { Start(o, a, TweenSystem::Kind::Scale, false); }
void Tween::ScaleFrom(SceneObject& o, const TweenArgs& a) { Start(o, a, TweenSystem::Kind::Scale, true); }
void Tween::Stop(SceneObject& o) { TweenSystem::Get(o.GetWorld()).StopAll(o); }
void Tween::Stop(SceneObject& o, std::string_view name) { TweenSystem::Get(o.GetWorld()).StopAll(o, name); }
int Tween::Count(const SceneObject& o) {
    auto* t = o.GetWorld().GetModule<TweenSystem>();
    return t ? t->CountFor(o) : 0;
}

TweenSystem& TweenSystem::Get(World& world) {
    if (auto* t = world.GetModule<TweenSystem>()) return *t;
    throw std::logic_error("the world has no tween module (engine::AddEngineModules adds it)");
}

// At most one move and one scale run per object, whatever their names. The replaced tween goes
// without a completion call.
void TweenSystem::Add(Running r) {
    SceneObject* o = r.target.Get();
    std::erase_if(m_running, [&](const Running& x) { return x.target.Get() == o && x.kind == r.kind; });
    m_running.push_back(std::move(r));
}

// An empty name matches every tween of the object. Nothing is reported, and the transform keeps
// its last value.
void TweenSystem::StopAll(const SceneObject& o, std::string_view name) {
    std::erase_if(m_running, [&](const Running& x) {
        return x.target.Get() == &o && (name.empty() || x.name == name);
    });
}

int TweenSystem::CountFor(const SceneObject& o) const {
    return static_cast<int>(std::count_if(m_running.begin(), m_running.end(),
                                          [&](const Running& x) { return x.target.Get() == &o; }));
}

void TweenSystem::OnTweens(World& world) {
    const float dt = world.GetTime().deltaTime;
    // Work on a copy: completion calls may start or stop tweens.
    std::vector<Running> running = std::move(m_running);
    m_running.clear();
    std::vector<Running> finished;
    std::vector<Running> keep;
    for (Running& r : running) {
        SceneObject* o = r.target.Get();
        if (!o) continue;
        if (!o->ActiveInHierarchy()) { // paused with its object
            keep.push_back(std::move(r));
            continue;
        }
        float step = dt;
        // Only the part of the frame after the delay counts: with 0.05 s of delay left and a step
        // of 0.08, the tween starts 0.03 in.
        if (r.delay > 0) {
            float used = std::min(r.delay, step);
            r.delay -= used;
            step -= used;
            if (r.delay > 0) {
                keep.push_back(std::move(r));
                continue;
            }
        }
        r.elapsed += step;
        bool cycleDone = r.time <= 0 || r.elapsed >= r.time;
        float t = r.time <= 0 ? 1.0f : std::min(r.elapsed / r.time, 1.0f);
        // A reversed cycle runs the curve backwards, so the way back retraces the way out.
        float e = Ease(r.ease, r.reversed ? 1 - t : t);
        Apply(*o, r.kind, r.local, r.from + (r.to - r.from) * e);
        if (!cycleDone) {
            keep.push_back(std::move(r));
            continue;
        }
        // A zero time ends even a looping tween here, as the fmod below would divide by it.
        if (r.loop == LoopType::None || r.time <= 0) {
            finished.push_back(std::move(r));
            continue;
        }
        // The overshoot carries over: time 1 and elapsed 1.3 go on from 0.3. The cycle's end value
        // was already written above.
        r.elapsed = std::fmod(r.elapsed - r.time, r.time);
        if (r.loop == LoopType::PingPong) r.reversed = !r.reversed;
        finished.push_back(r); // a cycle's end is reported too
        keep.push_back(std::move(r));
    }
    // Tweens started during this step (by callbacks of earlier frames' work) come after the kept ones.
    for (Running& r : m_running) keep.push_back(std::move(r));
    m_running = std::move(keep);
    // Runs last, from a local list: a callback finds the kept loops in m_running and can stop
    // them, and a tween it starts takes its first step on the next call.
    for (const Running& r : finished) Complete(r);
}

} // namespace engine
