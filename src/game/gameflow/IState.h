/*
 * Ties each state to the manager that drives it through these hooks. The state keeps a plain
 * pointer and owns nothing, so the manager must outlive it; only OnSelect may be left out.
 */
#pragma once
// Base of a state object of a StateManager<T>.
namespace game {

template <class T> class StateManager;

template <class T> class IState {
public:
    explicit IState(StateManager<T>& owner) : m_manager(&owner) {}
    virtual ~IState() = default;

    StateManager<T>& Manager() const { return *m_manager; }

    virtual void Update(float delta) = 0;
    virtual void Initialize() = 0;
    virtual void Shutdown() = 0;
    virtual void OnEnter(T prevState) = 0;
    virtual void OnExit(T nextState) = 0;
    virtual void OnSelect() {}

protected:
    StateManager<T>* m_manager;
};

} // namespace game
