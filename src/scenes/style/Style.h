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

#include <functional>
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

// What a text is for; each role has one size (at the canvas' reference resolution, at the Normal text
// size) and one colour.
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
// Every size given to the builders below is the size designed at the Normal text size: each text is
// drawn at it times the player's text size (Normal, Large, Largest), applied here and nowhere else.
// A screen that sets a text's size after building it does so through this.
engine::Text& SetTextSize(engine::Text& text, int designSize);
// A length designed at the Normal text size that holds text (a list entry's height, a band behind a
// line, a 3D text's character size), at the player's text size.
float TextRoom(float designLength);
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
// Anchored at the bottom centre of `parent`, `bottom` above its lower edge; `lineSize` at the Normal
// text size (it grows upwards with the player's text size).
SubtitleLine SubtitleStrip(engine::SceneObject& parent, const char* name, float bottom, Vec2 lineSize);
// An option among others (a viewing time, a language): a sand button whose chosen state is plain to
// see and never looks disabled: a gold face and a check-mark badge on its corner while `chosen` holds.
// Its label (child "Label", the first text under it) shows `label` at `fontSize`.
engine::Button& ChoiceButton(engine::SceneObject& parent, const char* name, Vec2 pos, Vec2 size,
                             const std::string& label, int fontSize,
                             std::function<bool(const engine::Button&)> chosen);
// A window over the whole screen (`window` fills it: the dim behind the panel) whose panel was
// designed to fit in `room` canvas units: where the screen has less, the window is drawn smaller, and
// it is centred in the screen below a band of `keepClear` units at its top (the menu's title stays
// whole above it); the window's own rectangle still covers the whole screen.
engine::SceneObject& FitsScreen(engine::SceneObject& window, Vec2 room, float keepClear);
// A picture that covers its parent in its sprite's own proportions (a backdrop): never stretched out
// of shape on a tall or a wide screen, it is cut at the sides or at the top and bottom instead.
// `focus` is the point of the picture (fractions, from the bottom left) kept nearest the middle.
engine::Image& CoverParent(engine::Image& image, Vec2 focus = {0.5f, 0.5f});
// A full-screen dim layer that also keeps clicks from what lies behind it.
engine::Image& DimLayer(engine::SceneObject& parent, const char* name);
// The screen fader (tag "Fader"): black, clear of the pointer, fading in from black when the scene starts.
game::UIFader& ScreenFader(engine::SceneObject& parent, bool fadeInOnStart);

} // namespace scenes::style
