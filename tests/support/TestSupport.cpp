/*
 * Builds and tears down the surroundings a test runs in: process-wide settings (log, data path,
 * environment) are changed on construction and put back by destructors. A test creates a
 * HeadlessWorld first, then passes its world to BootLevel and steps frames.
 */
#include "TestSupport.h"

#include "engine/app/Device.h"
#include "engine/app/WorldTargets.h"
#include "engine/app/EngineModules.h"
#include "scenes/Scenes.h"

#include <cstdlib>
#include <random>

namespace testing_support {

HeadlessWorld::HeadlessWorld(std::unique_ptr<engine::RenderDevice> renderDevice)
    : m_world(std::make_unique<engine::World>()) {
    engine::Device::SetPersistentDataPath(m_dataDir.path());
    engine::Log::SetConsoleEnabled(false);
    engine::Log::StartCapture();
    engine::Backends backends = engine::NullBackends();
    auto script = std::make_unique<engine::ScriptedInput>();
    script->SetTargets(std::make_unique<engine::WorldTargets>(*m_world));
    // The raw pointer is taken before the move below empties the unique_ptr; ownership goes to the
    // backends.
    m_script = script.get();
    backends.input = std::move(script);
    if (renderDevice) backends.render = std::move(renderDevice);
    m_renderer = &engine::AddEngineModules(*m_world, std::move(backends)).renderer;
}

HeadlessWorld::~HeadlessWorld() {
    // The world goes first, so whatever its teardown logs or saves still meets the capture and the
    // temporary folder, which is deleted only after this body.
    m_world.reset();
    engine::Log::StopCapture();
    engine::Device::SetPersistentDataPath(std::nullopt);
}

ScopedEnv::~ScopedEnv() {
    for (const auto& [name, value] : m_saved) {
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
}

void ScopedEnv::Remember(const std::string& name) {
    // Only the first value counts: with X unset, Set X to 1 and then 2 still ends with X unset.
    if (m_saved.contains(name)) return;
    const char* old = std::getenv(name.c_str());
    m_saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
}

ScopedEnv& ScopedEnv::Set(const std::string& name, const std::string& value) {
    Remember(name);
    ::setenv(name.c_str(), value.c_str(), 1);
    return *this;
}

ScopedEnv& ScopedEnv::Unset(const std::string& name) {
    Remember(name);
    ::unsetenv(name.c_str());
    return *this;
}

TempDir::TempDir() {
    std::random_device rd;
    m_path = std::filesystem::temp_directory_path() / ("waymark-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(m_path);
}

TempDir::~TempDir() {
    // The error_code overload reports failure without throwing, which would end the process in a
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

void BootLevel(engine::World& world, int level, game::GameDefine::GameMode mode, bool autoView) {
    scenes::Launch l;
    l.startScene = game::SceneTypes::Game;
    l.level = level;
    l.mode = mode;
    l.autoView = autoView;
    // Scenes must be registered before Boot can be loaded by its index.
    scenes::RegisterScenes(world, l);
    world.LoadSceneNow(static_cast<int>(game::SceneTypes::Boot));
}

} // namespace testing_support
