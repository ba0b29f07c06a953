#pragma once
// The settings' second page: the accessibility options (AccessibilityButton opens it over the
// settings window; its close button, or back, returns to them).
#include "engine/core/Prefab.h"

namespace engine {
class SceneObject;
}

namespace scenes::menus {

engine::Prefab AccessibilityWindowTemplate();
// Opens the page just above `settingsWindow` (under the fader, as every window).
void OpenAccessibilityPage(engine::SceneObject& settingsWindow);

} // namespace scenes::menus
