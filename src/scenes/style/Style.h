#pragma once
// The game's one look, for every screen: placed rectangles, text in its roles (title, heading, body,
// button, caption; text over the 3D view with an outline, subtitles on a dark band), table texts that
// follow the language, sand buttons, gold-framed night-blue panels, and the screen fader. A screen
// builds its controls from these so that no screen invents a style of its own; the colours come from
// art/Palette.h, the pictures from art/MenuArt.h.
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

namespace scenes::style {

using engine::Vec2;

// What a text is for; each role has one size (at the canvas' reference resolution) and one colour.
enum class TextRole {
    Title,    // a screen's name ("Game over", the temple's name)
    Heading,  // a window's question or title
    Body,     // a window's explanation
    Button,   // a button's label
    Caption,  // small print: a legend, a hint, a count
    Subtitle, // a spoken line, on the dark band
    InView,   // a read-out over the 3D view (timer, gaze fill, messages): pale with an outline
};
int FontSize(TextRole role);
engine::Color TextColour(TextRole role);
// Gives a text its role's size and colour; over the 3D view (Subtitle, InView) also the outline that
// keeps it readable on bright stone and on the dark.
engine::Text& Styled(engine::Text& text, TextRole role);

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
// A night-blue panel with a gold rim: every window, dialog and docked panel.
engine::Image& NightPanel(engine::SceneObject& parent, const char* name, Vec2 pos, Vec2 size);
// A text in a role, centred on `pos`.
engine::Text& StyledLabel(engine::SceneObject& parent, const char* name, const std::string& text, Vec2 pos,
                          Vec2 size, TextRole role, engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
// A dark translucent plate behind a read-out over the 3D view (the timer, a badge), centred on `pos`.
engine::Image& BackingPlate(engine::SceneObject& parent, const char* name, Vec2 pos, Vec2 size);
// A subtitle line on its dark band: the band stays as visible as the text (it fades with it).
struct SubtitleLine {
    engine::Image& band;
    engine::Text& text;
};
// Anchored at the bottom centre of `parent`, `bottom` above its lower edge.
SubtitleLine SubtitleStrip(engine::SceneObject& parent, const char* name, float bottom, Vec2 size);
// A full-screen dim layer that also keeps clicks from what lies behind it.
engine::Image& DimLayer(engine::SceneObject& parent, const char* name);
// The screen fader (tag "Fader"): black, clear of the pointer, fading in from black when the scene starts.
game::UIFader& ScreenFader(engine::SceneObject& parent, bool fadeInOnStart);

} // namespace scenes::style
