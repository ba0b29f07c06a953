#pragma once
// The game's look for a tool screen (the map editor): many small controls on one screen, so its
// texts are a size below the menus' roles, in the roles' colours; sand buttons sized to their label,
// check boxes and number fields in sand and night, gold-framed night panels. Everything is placed
// from its parent's top-left corner (y down the page, as a form is read).
#include "engine/core/Math.h"
#include "engine/ui/TextAnchor.h"

#include <string>

namespace engine {
class Button;
class Image;
class InputField;
class SceneObject;
class Text;
class Toggle;
} // namespace engine

namespace scenes::style {

enum class ToolText {
    Title,   // the screen's name
    Heading, // a list's or a panel's name
    Label,   // a field's name, a list entry, a count
    Small,   // a hint, a status line, a mark under a node
    Button,  // a button's label
};
int FontSize(ToolText role);
engine::Color TextColour(ToolText role);

// Anchors `o` at its parent's top-left corner, its own top-left corner `pos` right of and below it.
engine::SceneObject& PlaceTopLeft(engine::SceneObject& o, engine::Vec2 pos, engine::Vec2 size);
engine::SceneObject* TopLeftRect(engine::SceneObject& parent, const std::string& name, engine::Vec2 pos,
                                 engine::Vec2 size);
engine::Text& ToolLabel(engine::SceneObject& parent, const std::string& name, const std::string& text,
                        engine::Vec2 pos, engine::Vec2 size, ToolText role,
                        engine::TextAnchor align = engine::TextAnchor::MiddleLeft);
// A sand button at least `size` large, wide enough for its label in the button text size.
engine::Button& ToolButton(engine::SceneObject& parent, const std::string& name, const std::string& text,
                           engine::Vec2 pos, engine::Vec2 size);
// A sand check box with its label to the right, `labelWidth` wide.
engine::Toggle& CheckBox(engine::SceneObject& parent, const std::string& name, const std::string& text,
                         engine::Vec2 pos, float labelWidth);
// A night field with a gold rim that takes whole numbers.
engine::InputField& NumberField(engine::SceneObject& parent, const std::string& name, engine::Vec2 pos,
                                engine::Vec2 size);
// A night panel that hides what lies under it (the panel's own picture lets a little through), and
// takes the pointer so nothing under it is pressed; its content goes after the "Fill" and "Frame".
engine::SceneObject* SolidPanel(engine::SceneObject& parent, const std::string& name, engine::Vec2 pos,
                                engine::Vec2 size);
engine::Image& ToolPanel(engine::SceneObject& parent, const std::string& name, engine::Vec2 pos,
                         engine::Vec2 size);

} // namespace scenes::style
