#pragma once
// Helpers shared by the tests: a headless world that steps exact frames, and log capture.
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "game/foundation/GameDefine.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace testing_support {

// A fresh empty folder below the system's temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// Sets or clears environment variables for one test and puts back what was there before, so no
// test leaks its environment into the next (or into a repeated run).
class ScopedEnv {
public:
    ScopedEnv() = default;
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ScopedEnv& Set(const std::string& name, const std::string& value);
    ScopedEnv& Unset(const std::string& name);

private:
    void Remember(const std::string& name);
    std::map<std::string, std::optional<std::string>> m_saved;
};

// A headless world with the engine's modules on their null backends, as `--headless` runs, its
// input fed by a script. A test that looks at what is drawn gives its own render device. The log is
// captured, not printed, and the persistent data folder is a fresh temporary one, so no test touches
// the player's saves.
class HeadlessWorld {
public:
    explicit HeadlessWorld(std::unique_ptr<engine::RenderDevice> renderDevice = nullptr);
    ~HeadlessWorld();
    engine::World& world() { return *m_world; }
    engine::ScriptedInput& script() { return *m_script; }
    engine::Renderer& renderer() { return *m_renderer; }
    void Step(int frames = 1) { m_world->StepFrames(frames); }
    // Steps until `done` holds, at most `maxFrames` frames; false when it never did (so a test
    // fails instead of hanging).
    template <class Pred> bool StepUntil(Pred done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    const std::filesystem::path& dataDir() const { return m_dataDir.path(); }

private:
    TempDir m_dataDir;
    std::unique_ptr<engine::World> m_world;
    engine::ScriptedInput* m_script;
    engine::Renderer* m_renderer;
};

// Registers the scenes and boots into the game scene with a level set up as the command line does
// (--scene game --level N --mode M [--auto]).
void BootLevel(engine::World& world, int level, game::GameDefine::GameMode mode, bool autoView);

} // namespace testing_support
