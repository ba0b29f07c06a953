#pragma once
// The tweening facility for scene objects: move or scale an object to, or from, given x, y (and z)
// over a time, with an easing curve, in local or world coordinates, looping or not, and a
// completion call. Parameters come as a table of key words:
//
//   "x" "y" "z"    float   target (or start, for the From forms); an axis not given keeps its value
//   "time"         float   seconds (default 1; 0 jumps at once)
//   "delay"        float   seconds before it starts (default 0)
//   "easetype"     EaseType (default Linear)
//   "looptype"     LoopType (default None)
//   "islocal"      bool    local position instead of world position (moves; default false)
//   "oncomplete"   string  name of an operation: every MessageReceiver on the object is called
//                  with it; or a std::function<void()>
//   "name"         string  a name for Stop(object, name)
//
// The completion call comes at the end of the tween, and at the end of every cycle when looping.
// A new move replaces a running move of the same object; a new scale a running scale.
// Tweens run at the frame's tween step (after LateUpdate) and end with their object.
#include "engine/core/EngineModule.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Easing.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class SceneObject;
class World;

// A component that can be called by name (a tween's "oncomplete"). Returns whether it knew the name.
class MessageReceiver {
public:
    virtual ~MessageReceiver() = default;
    virtual bool OnMessage(std::string_view name) = 0;
};

using TweenValue = std::variant<float, int, bool, std::string, EaseType, LoopType, std::function<void()>>;

class TweenArgs {
public:
    TweenArgs() = default;
    TweenArgs(std::initializer_list<std::pair<const std::string, TweenValue>> init) : m_values(init) {}
    TweenArgs& Set(const std::string& key, TweenValue v) {
        m_values[key] = std::move(v);
        return *this;
    }
    bool Has(const std::string& key) const { return m_values.count(key) > 0; }
    std::optional<float> Float(const std::string& key) const;
    template <class T> std::optional<T> Get(const std::string& key) const {
        auto it = m_values.find(key);
        if (it == m_values.end()) return std::nullopt;
        if (auto* v = std::get_if<T>(&it->second)) return *v;
        return std::nullopt;
    }
    const std::map<std::string, TweenValue>& Values() const { return m_values; }

private:
    std::map<std::string, TweenValue> m_values;
};

class Tween {
public:
    static void MoveTo(SceneObject& o, const TweenArgs& args);
    static void MoveFrom(SceneObject& o, const TweenArgs& args);
    static void ScaleTo(SceneObject& o, const TweenArgs& args);
    static void ScaleFrom(SceneObject& o, const TweenArgs& args);
    // Stops every tween of the object (or the ones of that name) where they are.
    static void Stop(SceneObject& o);
    static void Stop(SceneObject& o, std::string_view name);
    static int Count(const SceneObject& o);
};

class TweenSystem : public EngineModule {
public:
    // The world's tween module (engine::AddEngineModules adds it); throws when the world has none.
    static TweenSystem& Get(World& world);

    enum class Kind { Move, Scale };
    struct Running {
        Ref<SceneObject> target;
        Kind kind;
        bool local;
        Vec3 from, to;
        float time, delay, elapsed = 0;
        EaseType ease;
        LoopType loop;
        bool reversed = false;
        std::string name;
        std::string onCompleteName;
        std::function<void()> onComplete;
    };

    void Add(Running r);
    void StopAll(const SceneObject& o, std::string_view name = {});
    int CountFor(const SceneObject& o) const;
    size_t Size() const { return m_running.size(); }
    void OnTweens(World& world) override;

private:
    std::vector<Running> m_running;
};

} // namespace engine
