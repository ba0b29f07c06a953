/*
 * Builds the small controls of a form from a few shared steps. TopLeftRect creates an object and
 * places it through PlaceTopLeft, ToolLabel puts a text on such a rectangle, and the check box and
 * number field combine the two with a picture. ToolButton instead starts from the menus'
 * SandButton and moves it to the top-left layout afterwards. Nothing is kept here between calls:
 * every control hangs under the parent it was given.
 */
#include "scenes/style/ToolControls.h"

#include "art/MenuArt.h"
#include "art/Palette.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "scenes/config/ToolStyle.h"
#include "scenes/style/Style.h"

#include <algorithm>
#include <cmath>

namespace scenes::style {

using engine::Vec2;
using namespace config::style;

int FontSize(ToolText role) {
    switch (role) {
    case ToolText::Title: return kToolTitleFontSize;
    case ToolText::Heading: return kToolHeadingFontSize;
    case ToolText::Label: return kToolLabelFontSize;
    case ToolText::Small: return kToolSmallFontSize;
    case ToolText::Button: return kToolButtonFontSize;
    }
    // Reached only by a value outside the enumerators, since each of them has its case above.
    return kToolLabelFontSize;
}

// Label and Small have no colour of their own and fall to the default, the Body colour.
engine::Color TextColour(ToolText role) {
    switch (role) {
    case ToolText::Title:
    case ToolText::Heading: return TextColour(TextRole::Title);
    case ToolText::Button: return TextColour(TextRole::Button);
    default: return TextColour(TextRole::Body);
    }
}

// Anchors and pivot are all (0, 1), the top-left corner with y up, so the downward `pos.y` is
// negated: {20, 30} is stored as {20, -30}.
engine::SceneObject& PlaceTopLeft(engine::SceneObject& o, Vec2 pos, Vec2 size) {
    engine::RectOf(o).Set({0, 1}, {0, 1}, {0, 1}, {pos.x, -pos.y}, size);
    return o;
}

engine::SceneObject* TopLeftRect(engine::SceneObject& parent, const std::string& name, Vec2 pos, Vec2 size) {
    engine::SceneObject* o = engine::World::Current().CreateObject(name, &parent.transform());
    PlaceTopLeft(*o, pos, size);
    return o;
}

engine::Text& ToolLabel(engine::SceneObject& parent, const std::string& name, const std::string& text, Vec2 pos,
                        Vec2 size, ToolText role, engine::TextAnchor align) {
    auto& t = TopLeftRect(parent, name, pos, size)->AddComponent<engine::Text>();
    t.SetText(text);
    SetTextSize(t, FontSize(role));
    t.color = TextColour(role);
    t.alignment = align;
    // The rectangle keeps `size` while the text is scaled by the player's text size, so a longer
    // line has to break inside the given width.
    t.wrap = true;
    return t;
}

engine::Button& ToolButton(engine::SceneObject& parent, const std::string& name, const std::string& text, Vec2 pos,
                           Vec2 size) {
    engine::Button& b = SandButton(parent, name.c_str(), {0, 0}, size);
    engine::Text& label = ButtonLabel(b, text, FontSize(ToolText::Button));
    // One line only, set before the measuring below, so that the width asked for is that of the
    // whole label.
    label.wrap = false;
    // Measured after the text and its size are set, so the button follows the player's text size
    // too. With a padding of 12, a label 90.3 wide needs 91 + 24 = 115: a `size.x` of 100 grows to
    // 115, one of 140 stays. A row of buttons must therefore be spaced by the real widths, not by
    // `size.x`.
    const float width = std::max(size.x, std::ceil(label.PreferredWidth()) + 2 * kToolButtonPadding);
    // SandButton centred the button on its parent; this replaces that placing and the first width.
    PlaceTopLeft(b.gameObject(), pos, {width, size.y});
    return b;
}

engine::Toggle& CheckBox(engine::SceneObject& parent, const std::string& name, const std::string& text, Vec2 pos,
                         float labelWidth) {
    const float side = kToolCheckBoxSize;
    engine::SceneObject* o = TopLeftRect(parent, name, pos, {side, side});
    auto& face = o->AddComponent<engine::Image>();
    face.sprite = art::ButtonFace();
    face.type = engine::Image::Type::Sliced;
    auto& t = o->AddComponent<engine::Toggle>();
    engine::Text& mark = ToolLabel(*o, "Check", "\u2713", {0, 0}, {side, side}, ToolText::Button,
                                   engine::TextAnchor::MiddleCenter);
    // Replaces the Button role's size with one that follows the box; the cast cuts the fraction
    // off, so a side of 32 gives 25.
    SetTextSize(mark, static_cast<int>(side * 0.8f));
    t.graphic = &mark;
    // The label is a child of the box but lies outside its rectangle, 10 units past the right
    // edge. The whole control is thus side + 10 + `labelWidth` wide: 240 for a side of 30 and a
    // label of 200.
    ToolLabel(*o, "Label", text, {side + 10, 0}, {labelWidth, side}, ToolText::Label);
    return t;
}

engine::InputField& NumberField(engine::SceneObject& parent, const std::string& name, Vec2 pos, Vec2 size) {
    engine::SceneObject* o = TopLeftRect(parent, name, pos, size);
    auto& face = o->AddComponent<engine::Image>();
    face.sprite = art::Panel();
    face.type = engine::Image::Type::Sliced;
    auto& field = o->AddComponent<engine::InputField>();
    field.contentType = engine::InputField::ContentType::IntegerNumber;
    // Four characters make 9999 the largest number that can be typed.
    field.characterLimit = 4;
    // The text starts 10 units in and ends 4 before the right edge: in a field 100 wide it runs
    // from 10 to 96. `size.x` must be more than 14 to leave it any width.
    field.textComponent = &ToolLabel(*o, "Text", "", {10, 0}, {size.x - 14, size.y}, ToolText::Label);
    return field;
}

engine::SceneObject* SolidPanel(engine::SceneObject& parent, const std::string& name, Vec2 pos, Vec2 size) {
    engine::SceneObject* o = TopLeftRect(parent, name, pos, size);
    // The frame's corners are round: the solid fill stays inside them.
    engine::SceneObject* fill = engine::World::Current().CreateObject("Fill", &o->transform());
    engine::RectOf(*fill).Stretch({kToolPanelCorner, kToolPanelCorner}, {kToolPanelCorner, kToolPanelCorner});
    fill->AddComponent<engine::Image>().color = art::palette::MenuNight;
    // Created after the fill so that the rim is drawn over it; both stretch with the panel if it
    // is resized later.
    engine::SceneObject* frame = engine::World::Current().CreateObject("Frame", &o->transform());
    engine::RectOf(*frame).Stretch();
    auto& img = frame->AddComponent<engine::Image>();
    img.sprite = art::Panel();
    img.type = engine::Image::Type::Sliced;
    return o;
}

// Unlike SolidPanel, the picture sits on the returned object itself, with no children made.
engine::Image& ToolPanel(engine::SceneObject& parent, const std::string& name, Vec2 pos, Vec2 size) {
    auto& img = TopLeftRect(parent, name, pos, size)->AddComponent<engine::Image>();
    img.sprite = art::Panel();
    img.type = engine::Image::Type::Sliced;
    return img;
}

} // namespace scenes::style
