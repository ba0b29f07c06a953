#pragma once
// What the headless benchmarks share: a game started as the command line starts it (the null
// backends, scripted input, the scenes registered with a launch, the boot scene loaded), stepped on
// the virtual clock, and a data folder of the benchmark's own that is removed afterwards.
#include "engine/app/Device.h"
#include "engine/app/EngineModules.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "scenes/Scenes.h"

#include <filesystem>
#include <memory>
#include <string>

namespace bench {

// The game of `launch` (a level, a mode, the main menu ...), seeded.
struct HeadlessGame {
    engine::World world;

    HeadlessGame(const scenes::Launch& launch, unsigned seed) {
        engine::Random::Seed(seed);
        engine::Backends backends = engine::NullBackends();
        backends.input = std::make_unique<engine::ScriptedInput>();
        engine::AddEngineModules(world, std::move(backends));
        scenes::RegisterScenes(world, launch);
        world.LoadSceneNow(static_cast<int>(game::SceneTypes::Boot));
    }
    ~HeadlessGame() { world.Shutdown(); }

    // Steps until `done` holds, at most a minute of the virtual clock; whether it did.
    template <class Done> bool StepUntil(const Done& done, int maxFrames = 60 * 60) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            world.StepFixed();
            if (done()) return true;
        }
        return false;
    }
};

// A level as `--scene game --level N --mode normal --auto` starts it.
inline scenes::Launch LevelLaunch(int level) {
    scenes::Launch launch;
    launch.startScene = game::SceneTypes::Game;
    launch.level = level;
    launch.mode = game::GameDefine::GameMode::Normal;
    launch.autoView = true;
    return launch;
}

// A data folder of the benchmark's own (quiet logs) for its lifetime: fresh, and removed after.
class BenchData {
public:
    explicit BenchData(const std::string& name) : m_dir(std::filesystem::temp_directory_path() / name) {
        engine::Log::SetConsoleEnabled(false);
        std::filesystem::remove_all(m_dir);
        engine::Device::SetPersistentDataPath(m_dir);
    }
    ~BenchData() { std::filesystem::remove_all(m_dir); }
    const std::filesystem::path& Path() const { return m_dir; }

private:
    std::filesystem::path m_dir;
};

} // namespace bench
