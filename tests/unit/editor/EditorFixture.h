#pragma once
// The real editor scene, headless, driven through the pointer as a player's mouse would drive it.
#include "TestSupport.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/editor/EditorScreen.h"
#include "game/editor/UILineDrawer.h"
#include "game/editor/UINode.h"
#include "game/editor/UINodeManager.h"
#include "game/foundation/SceneTypes.h"
#include "scenes/Scenes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace editor_test {

class EditorTest : public ::testing::Test {
protected:
    testing_support::HeadlessWorld hw;
    engine::World& world = hw.world();

    void SetUp() override {
        scenes::Launch launch;
        launch.startScene = game::SceneTypes::Editor;
        scenes::RegisterScenes(world, launch);
        world.LoadSceneNow(static_cast<int>(game::SceneTypes::Boot));
        Step(12);
        ASSERT_NE(world.GetActiveScene(), nullptr);
        ASSERT_EQ(world.GetActiveScene()->BuildIndex(), static_cast<int>(game::SceneTypes::Editor));
    }

    void Step(int frames = 1) { hw.Step(frames); }
    int NextFrame() const { return world.GetTime().frameCount + 1; }

    engine::SceneObject* Object(const std::string& name) {
        engine::SceneObject* o = world.Find(name);
        EXPECT_NE(o, nullptr) << name;
        return o;
    }
    template <class T> T& Get(const std::string& name) {
        T* c = Object(name)->GetComponent<T>();
        EXPECT_NE(c, nullptr) << name;
        return *c;
    }
    game::UINodeManager& Grid() { return *world.FindObjectOfType<game::UINodeManager>(); }
    game::UINode& Node(int x, int y) { return *Grid().GetNode(x, y); }
    engine::Vec2 CentreOf(const std::string& name) {
        return game::editor_screen::CentreOf(engine::RectOf(*Object(name)));
    }

    // A click: down and up on the element's centre.
    void Press(const std::string& name) { PressAt(CentreOf(name)); }
    void PressAt(engine::Vec2 p) {
        const int f = NextFrame();
        hw.script().TouchDown(f, p).TouchUp(f + 2);
        Step(4);
    }
    // One stroke through the centres of the named elements, in small steps as a hand moves.
    void Drag(const std::vector<std::string>& names) {
        std::vector<engine::Vec2> points;
        for (const auto& n : names)
            points.push_back(CentreOf(n));
        int f = NextFrame();
        hw.script().TouchDown(f, points[0]);
        for (size_t i = 1; i < points.size(); ++i) {
            const engine::Vec2 a = points[i - 1], b = points[i];
            const int steps = std::max(2, static_cast<int>(glm::length(b - a) / 6.0f));
            for (int s = 1; s <= steps; ++s)
                hw.script().TouchMove(++f, a + (b - a) * (static_cast<float>(s) / steps));
        }
        hw.script().TouchUp(++f);
        Step(f - NextFrame() + 3);
    }
    // Focuses the field, empties it, types `text` and ends the edit with Return, as a player does.
    void Type(const std::string& field, const std::string& text) {
        Press(field);
        int f = NextFrame();
        for (int i = 0; i < 4; ++i, f += 2)
            hw.script().KeyPress(f, engine::Key::Backspace);
        if (!text.empty()) hw.script().Text(f++, text);
        hw.script().KeyPress(f, engine::Key::Return);
        Step(f - NextFrame() + 2);
    }

    // Every line object under the line container.
    std::vector<game::UILineDrawer*> Lines() { return world.FindObjectsOfType<game::UILineDrawer>(); }
    // The grid as cell strings, one row a line.
    std::vector<std::string> Rows() {
        std::vector<std::string> out;
        for (const auto& row : Grid().ConvertToData()) {
            std::string line;
            for (const auto& cell : row)
                line += (line.empty() ? "" : ",") + cell;
            out.push_back(line);
        }
        return out;
    }
};

} // namespace editor_test
