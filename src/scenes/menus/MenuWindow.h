#pragma once
// What every main-menu window is built from: the frame (the menu dimmed behind it, a focus scope,
// its night panel growing into place, fitted to the screen), the close button in the panel's
// corner, and the closing that fades the window out and removes it.
#include "engine/core/Math.h"
#include "engine/ui/Button.h"

namespace engine {
class FocusScope;
class SceneObject;
class Transform;
} // namespace engine

namespace game {
class UIMenuWindowBase;
}

namespace scenes::menus {

struct WindowFrame {
    engine::SceneObject* root;
    engine::FocusScope& scope;
    engine::SceneObject* panel;
};
// A window over the whole screen. Menu windows are ExclusiveWindows (one open at a time) and carry
// the window tag; the tips are neither.
WindowFrame MakeWindow(engine::Transform* parent, const char* name, bool tagged, const char* panelName, engine::Vec2 at,
                       engine::Vec2 size);
// The close button ("CloseButton") in a panel's top-right corner.
engine::Button& CornerClose(engine::SceneObject& panel, engine::Vec2 panelSize);
// A window that fades out when `close` is pressed and is then removed.
game::UIMenuWindowBase& ClosingWindow(game::UIMenuWindowBase& window, engine::Button& close);

} // namespace scenes::menus
