#pragma once
// A part of the engine that takes part in the frame: input, physics, tweens, rendering, audio.
// The World calls the hooks at their places in the frame, in the order the modules were added.
namespace engine {

class World;
class SceneObject;
class Component;

class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual void OnInput(World&) {}    // first in the frame
    virtual void OnPhysics(World&) {}  // after input, before Start and Update
    virtual void OnTweens(World&) {}   // after LateUpdate
    virtual void OnRender(World&) {}   // after the tweens
    virtual void OnFrameEnd(World&) {} // after end-of-frame tasks and destroys
    // A component is about to be freed (after its OnDestroy).
    virtual void OnComponentDestroyed(Component&) {}
};

} // namespace engine
