#include "TestSupport.h"

#include "engine/app/Device.h"
#include "engine/app/WorldTargets.h"
#include "engine/physics/PhysicsWorld.h"

#include <random>

namespace testing_support {

HeadlessWorld::HeadlessWorld() : m_world(std::make_unique<engine::World>()) {
    engine::Device::SetPersistentDataPath(m_dataDir.path());
    engine::Log::SetConsoleEnabled(false);
    engine::Log::StartCapture();
    auto& input = m_world->AddModule<engine::InputSystem>();
    auto script = std::make_unique<engine::ScriptedInput>();
    script->SetTargets(std::make_unique<engine::WorldTargets>(*m_world));
    m_script = script.get();
    input.SetSource(std::move(script));
    m_world->AddModule<engine::PhysicsWorld>();
}

HeadlessWorld::~HeadlessWorld() {
    m_world.reset();
    engine::Log::StopCapture();
    engine::Device::SetPersistentDataPath(std::nullopt);
}

TempDir::TempDir() {
    std::random_device rd;
    m_path = std::filesystem::temp_directory_path() / ("waymark-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(m_path);
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

} // namespace testing_support
