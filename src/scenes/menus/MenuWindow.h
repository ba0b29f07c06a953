#pragma once
// The menu's windows as every one of them is made: dimmed behind, a focus scope, a night panel that
// grows into place and is drawn smaller where the screen has too little room, a close button.
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"

namespace scenes::menus {

struct WindowFrame {
    engine::SceneObject* root;
    engine::FocusScope& scope;
    engine::SceneObject* panel;
};
// A window over the whole screen: the menu dimmed behind it, a focus scope, and its night panel,
// which grows into place. Menu windows carry the window tag (one open at a time); the tips do not.
WindowFrame MakeWindow(engine::Transform* parent, const char* name, bool tagged, const char* panelName, engine::Vec2 at,
                       engine::Vec2 size);
// The close button in a panel's top-right corner.
engine::Button& CornerClose(engine::SceneObject& panel, engine::Vec2 panelSize);

} // namespace scenes::menus
