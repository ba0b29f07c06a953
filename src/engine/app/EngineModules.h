#pragma once
// The engine's modules of a world, added in one place, in the order their hooks run (World.h states
// the frame and that order), with the backends the program chose: App picks the hardware's or the
// null ones; tests, tools and benchmarks take the null ones. No module joins a world on its own.
#include "engine/audio/AudioDevice.h"
#include "engine/input/Input.h"
#include "engine/render/RenderDevice.h"

#include <memory>

namespace engine {

class AudioSystem;
class PhysicsWorld;
class Renderer;
class TweenSystem;
class UISystem;
class World;

// What the hardware-facing modules talk to.
struct Backends {
    std::unique_ptr<RenderDevice> render;
    std::unique_ptr<AudioDevice> audio;
    std::unique_ptr<InputSource> input;
};

// No picture, no sound card, no devices to read: `--headless`, tests, tools and benchmarks.
Backends NullBackends();

struct EngineModules {
    InputSystem& input;
    UISystem& ui;
    PhysicsWorld& physics;
    TweenSystem& tweens;
    Renderer& renderer;
    AudioSystem& audio;
};

// Adds every engine module to a world that has none yet. A backend left empty gets its null one.
EngineModules AddEngineModules(World& world, Backends backends);

} // namespace engine
