#pragma once
// The building blocks the menu scenes share: placed rectangles, labels, table texts that follow the
// language, sand buttons and night-blue panels, and the screen fader.
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "game/persistence/MenuTextTable.h"
#include "game/persistence/MessageDataTable.h"

#include <string>

namespace engine {
class SceneObject;
class Image;
} // namespace engine

namespace game {
class UIFader;
}

namespace scenes::menus {

using engine::Vec2;

// A rectangle centred on `pos` (anchored at the parent's centre).
engine::SceneObject* Box(engine::SceneObject& parent, const char* name, Vec2 pos, Vec2 size);
// A rectangle filling its parent.
engine::SceneObject* Fill(engine::SceneObject& parent, const char* name);
engine::Image& Picture(engine::SceneObject& parent, const char* name, Vec2 pos, Vec2 size);
engine::Text& Label(engine::SceneObject& parent, const char* name, const std::string& text, Vec2 pos,
                    Vec2 size, int fontSize, const engine::Color& colour,
                    engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
// A label showing a main-menu text or an in-game message; it reads its row again after a language change.
engine::Text& MenuText(engine::SceneObject& parent, const char* name, game::MenuTextTable::MessageType row,
                       Vec2 pos, Vec2 size, int fontSize, const engine::Color& colour);
engine::Text& MessageText(engine::SceneObject& parent, const char* name,
                          game::MessageDataTable::MessageType row, Vec2 pos, Vec2 size, int fontSize,
                          const engine::Color& colour);
// A sand button; its label (child "Label") is filled by the caller or a table text.
engine::Button& SandButton(engine::SceneObject& parent, const char* name, Vec2 pos, Vec2 size);
// The click sound on every press (for buttons whose own component makes none).
engine::Button& Clicks(engine::Button& button);
engine::Text& ButtonLabel(engine::Button& button, const std::string& text, int fontSize);
engine::Text& ButtonMenuText(engine::Button& button, game::MenuTextTable::MessageType row, int fontSize);
// A night-blue panel with a gold rim.
engine::Image& NightPanel(engine::SceneObject& parent, const char* name, Vec2 pos, Vec2 size);
// A full-screen dim layer that also keeps clicks from what lies behind it.
engine::Image& DimLayer(engine::SceneObject& parent, const char* name);
// The screen fader (tag "Fader"): black, clear of the pointer, fading in from black when the scene starts.
game::UIFader& ScreenFader(engine::SceneObject& parent, bool fadeInOnStart);

} // namespace scenes::menus
