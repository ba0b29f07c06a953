#pragma once
// Singleton<T>: one shared instance of a plain class. SingletonComponent<T>: one live component of a
// type; the first accepted instance survives scene changes and later copies remove themselves.
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <memory>

namespace game {

template <class T> class Singleton {
public:
    virtual ~Singleton() = default;

    // The shared instance; a new T is made on first use.
    static T* Instance() {
        if (!m_instance) m_instance = std::make_shared<T>();
        return m_instance.get();
    }
    static bool HasInstance() { return static_cast<bool>(m_instance); }
    // Makes a new T and stores it as the shared instance, replacing an earlier one.
    template <class... A> static std::shared_ptr<T> Create(A&&... args) {
        m_instance = std::make_shared<T>(std::forward<A>(args)...);
        return m_instance;
    }
    virtual void Shutdown() { m_instance.reset(); }

private:
    static inline std::shared_ptr<T> m_instance;
};

template <class T> class SingletonComponent : public engine::Component {
public:
    // Searches the loaded scenes for the first active T when the slot is empty.
    static T* Instance() {
        if (!m_instance && engine::World::HasCurrent()) m_instance = engine::World::Current().FindObjectOfType<T>();
        return m_instance.Get();
    }
    static bool HasInstance() { return static_cast<bool>(m_instance); }
    virtual void Shutdown() { m_instance.Reset(); }

protected:
    // Call from the derived component's start-up, once.
    // Returns false when this copy is a duplicate and its object has been destroyed.
    virtual bool OnAwake() {
        if (m_instance && m_instance.Get() != this) {
            gameObject().GetWorld().Destroy(&gameObject());
            return false;
        }
        m_instance = static_cast<T*>(this);
        gameObject().GetWorld().DontDestroyOnLoad(&gameObject());
        return true;
    }
    void OnDisable() override { m_instance.Reset(); }
    void OnApplicationQuit() override { m_instance.Reset(); }
    void OnDestroy() override {
        if (m_instance.Get() == this) m_instance.Reset();
    }

private:
    static inline engine::Ref<T> m_instance;
};

} // namespace game
