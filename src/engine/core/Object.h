#pragma once
// Base of everything a scene holds (scene objects and components), and Ref<T>, the only way one of
// them points at another: a Ref reads empty once its target has been destroyed.
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class Object {
public:
    Object() : m_life(std::make_shared<char>(0)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    std::weak_ptr<const void> LifeToken() const { return m_life; }

private:
    std::shared_ptr<char> m_life;
};

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_ptr(target) {
        if (target) m_life = static_cast<const Object*>(target)->LifeToken();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    // The target, or nullptr once it has been destroyed (or was never set).
    T* Get() const { return m_life.expired() ? nullptr : m_ptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() {
        m_ptr = nullptr;
        m_life.reset();
    }

private:
    T* m_ptr = nullptr;
    std::weak_ptr<const void> m_life;
};

// A callback that runs only while its owner exists, and does nothing once the owner is destroyed:
// for a callback that captures a component and is handed to something that may outlive it (a fade,
// a tween, another object's event). What must happen even without its owner (a chosen scene change)
// captures what it needs by value instead.
template <class F> auto WhileAlive(std::weak_ptr<const void> life, F callback) {
    return [life = std::move(life), callback = std::move(callback)](auto&&... args) {
        if (!life.expired()) callback(std::forward<decltype(args)>(args)...);
    };
}
template <class F> auto WhileAlive(const Object& owner, F callback) {
    return WhileAlive(owner.LifeToken(), std::move(callback));
}

} // namespace engine
