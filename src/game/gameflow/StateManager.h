#pragma once
// A small state machine: one object per state, keyed by an enumeration. A change is requested and
// applied at the start of the next Update; a later request in the same frame replaces an earlier one.
#include "game/gameflow/IState.h"

#include <map>
#include <memory>

namespace game {

template <class T> class StateManager {
public:
    T CurrentState() const { return m_currentState; }
    // Switches without calling any hook.
    void SetCurrentState(T state) { m_currentState = state; }
    IState<T>* CurrentGameState() const { return GetState(m_currentState); }

    IState<T>* GetState(T type) const {
        auto it = m_gameStates.find(type);
        return it == m_gameStates.end() ? nullptr : it->second.get();
    }
    // The state registered under S's own key (S::kKey), as an S; nullptr when no state is registered
    // there, or one of another kind (a scene may register its own state under a key).
    template <class S> S* State() const { return dynamic_cast<S*>(GetState(S::kKey)); }

    // Ignored when the key is registered already. The first state is entered at once, with itself as previous.
    void AddState(T key, std::unique_ptr<IState<T>> toAdd) {
        if (m_gameStates.count(key)) return;
        IState<T>* raw = toAdd.get();
        m_gameStates[key] = std::move(toAdd);
        if (m_gameStates.size() == 1) {
            m_currentState = key;
            raw->OnEnter(key);
        }
    }
    bool RemoveState(T key) { return m_gameStates.erase(key) > 0; }

    void ChangeState(T newState) {
        m_nextState = newState;
        m_isChangeStateThisFrame = true;
    }
    void ChangeState(T newState, bool doCallExit) {
        m_nextState = newState;
        if (doCallExit) m_isChangeStateThisFrame = true;
    }

    void Update(float delta) {
        if (m_isChangeStateThisFrame) {
            m_isChangeStateThisFrame = false;
            ApplyStateChange(m_nextState);
        }
        if (IState<T>* s = GetState(m_currentState)) s->Update(delta);
    }

    void Clear() {
        for (auto& [key, state] : m_gameStates) state->Shutdown();
        m_gameStates.clear();
    }

private:
    void ApplyStateChange(T newState) {
        T prev = m_currentState;
        if (IState<T>* s = GetState(m_currentState)) s->OnExit(newState);
        m_currentState = newState;
        if (IState<T>* s = GetState(m_currentState)) s->OnEnter(prev);
    }

    std::map<T, std::unique_ptr<IState<T>>> m_gameStates;
    T m_currentState{};
    T m_nextState{};
    bool m_isChangeStateThisFrame = false;
};

} // namespace game
