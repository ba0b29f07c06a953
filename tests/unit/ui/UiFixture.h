#pragma once
// A headless world with a 1280 × 720 screen canvas, and helpers to build UI elements on it.
#include "TestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <gtest/gtest.h>

namespace ui_test {

class UiTest : public ::testing::Test {
protected:
    testing_support::HeadlessWorld hw;
    engine::World& world = hw.world();
    engine::SceneObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;

    void SetUp() override {
        canvasObject = world.CreateObject("Canvas");
        canvas = &canvasObject->AddComponent<engine::Canvas>();
        ui().SetScreenSize({1280, 720});
    }
    engine::UISystem& ui() { return engine::UISystem::Get(world); }

    // An element under `parent` (the canvas when null) with the given anchors, pivot, position, size.
    engine::SceneObject* Element(const char* name, engine::Vec2 pos, engine::Vec2 size,
                                 engine::SceneObject* parent = nullptr, engine::Vec2 anchorMin = {0.5f, 0.5f},
                                 engine::Vec2 anchorMax = {0.5f, 0.5f}, engine::Vec2 pivot = {0.5f, 0.5f}) {
        auto* o = world.CreateObject(name, &(parent ? parent : canvasObject)->transform());
        engine::RectOf(*o).Set(anchorMin, anchorMax, pivot, pos, size);
        return o;
    }
    engine::Image& ImageAt(const char* name, engine::Vec2 pos, engine::Vec2 size, engine::SceneObject* parent = nullptr) {
        return Element(name, pos, size, parent)->AddComponent<engine::Image>();
    }
    // Screen point (origin bottom-left) of a canvas point at scale 1.
    static engine::Vec2 Screen(engine::Vec2 canvasPoint) { return canvasPoint + engine::Vec2(640, 360); }
};

} // namespace ui_test
