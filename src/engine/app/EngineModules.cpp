/*
 * Fills a world with its engine modules, input first, and hands back references to them. The
 * renderer is added before UiRendering, which takes it as an argument.
 */
#include "engine/app/EngineModules.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/World.h"
#include "engine/input/NullInputSource.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiOverlayPass.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UISystem.h"

#include <stdexcept>

namespace engine {

Backends NullBackends() {
    return {CreateNullRenderDevice(), CreateNullAudioDevice(), std::make_unique<NullInputSource>()};
}

EngineModules AddEngineModules(World& world, Backends backends) {
    // The input system stands for the whole set: its presence stops a second call before anything
    // is added.
    if (world.GetModule<InputSystem>()) throw std::logic_error("the world has its engine modules already");
    auto& input = world.AddModule<InputSystem>();
    input.SetSource(backends.input ? std::move(backends.input) : std::make_unique<NullInputSource>());
    // After the input: it turns this frame's pointer into UI events.
    auto& ui = world.AddModule<UISystem>(world);
    auto& physics = world.AddModule<PhysicsWorld>();
    auto& tweens = world.AddModule<TweenSystem>();
    auto& renderer = world.AddModule<Renderer>(backends.render ? std::move(backends.render) : CreateNullRenderDevice());
    world.AddModule<UiRendering>(world, renderer);
    auto& audio = world.AddModule<AudioSystem>(backends.audio ? std::move(backends.audio) : CreateNullAudioDevice());
    // The result owns none of the modules, so its references must not be used after the world has
    // gone.
    return {input, ui, physics, tweens, renderer, audio};
}

} // namespace engine
