#pragma once
// A headless run of the real game: the boot scene's game data, texts and sound, then whichever
// scene a test needs; presses go through the pointer at a control's centre.
#include "TestSupport.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/LocalData.h"
#include "game/foundation/TagDefine.h"
#include "game/gameflow/SceneFlow.h"
#include "game/persistence/GameData.h"
#include "scenes/Scenes.h"

#include <gtest/gtest.h>

namespace menus_test {

class MenuTest : public ::testing::Test {
protected:
    testing_support::HeadlessWorld hw;
    engine::World& world = hw.world();

    // Boots and steps until the title (or the given scene) is running.
    void Boot(game::SceneTypes start = game::SceneTypes::Title) {
        scenes::Launch launch;
        launch.startScene = start;
        scenes::RegisterScenes(world, launch);
        world.LoadSceneNow(static_cast<int>(game::SceneTypes::Boot));
        hw.Step(6);
    }
    game::LocalData& Local() { return *game::GameData::CurrentLocalData(); }
    game::GameData& Data() { return *game::GameData::Instance(); }
    int Frame() { return world.GetTime().frameCount; }
    int Active() { return world.GetActiveScene()->BuildIndex(); }
    void Load(game::SceneTypes scene, int frames = 10) {
        game::SceneFlow::ChangeScene(scene, game::SceneFlow::SceneLoadType::Normal,
                                   engine::LoadSceneMode::Single);
        hw.Step(frames);
    }
    engine::SceneObject& Object(const char* name) {
        engine::SceneObject* o = world.Find(name);
        if (!o) throw std::runtime_error(std::string("no object ") + name);
        return *o;
    }
    template <class T> T& Get(const char* name) {
        T* c = Object(name).GetComponent<T>();
        if (!c) throw std::runtime_error(std::string("no such component on ") + name);
        return *c;
    }
    static engine::Vec2 ScreenCentre(engine::SceneObject& o) {
        engine::Vec2 c[4];
        engine::RectOf(o).CanvasCorners(c);
        return (c[0] + c[2]) * 0.5f + engine::Vec2(640, 360);
    }
    void Press(const char* name, int settle = 3) {
        const engine::Vec2 at = ScreenCentre(Object(name));
        hw.script().TouchDown(Frame() + 1, at).TouchUp(Frame() + 2);
        hw.Step(settle);
    }
    // Presses a control that opens a window and waits until the window has arrived: while it
    // opens it takes no press.
    void PressAndWaitForWindow(const char* name) {
        Press(name);
        ASSERT_TRUE(hw.StepUntil([&] { return world.Find("OpeningShield") != nullptr; }, 60)) << name << " opened no window";
        ASSERT_TRUE(hw.StepUntil([&] { return world.Find("OpeningShield") == nullptr; }, 120)) << "the window never arrived";
    }
    // The main menu with the tips already seen.
    void OpenMainMenu(int selectedLevel = 0) {
        Boot();
        Data().SystemData()->EnableFirstTimeFlag();
        Local().SelectedLevel = selectedLevel;
        Load(game::SceneTypes::MainMenu, 50);
    }
};

} // namespace menus_test
