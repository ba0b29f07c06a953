#pragma once
// The script's view of a World: named controls found through the UI module's own hit test,
// named objects' world centres, the main camera, and the UI's layout check.
#include "engine/input/ScriptTargets.h"

namespace engine {

class World;

class WorldTargets : public ScriptTargets {
public:
    explicit WorldTargets(World& world) : m_world(world) {}

    PointerTarget PointerTargetOf(std::string_view name) override;
    std::optional<Vec3> WorldCentreOf(std::string_view name) override;
    std::optional<View> MainView() override;
    LayoutFindings CheckLayout() override;

private:
    World& m_world;
};

} // namespace engine
