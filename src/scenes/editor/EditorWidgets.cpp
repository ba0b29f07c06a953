#include "scenes/editor/EditorWidgets.h"

#include "art/Palette.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/editor/UIFileListContent.h"
#include "game/editor/UILineDrawer.h"
#include "game/editor/UINode.h"
#include "game/foundation/TagDefine.h"
#include "game/maze/FixedMapGenerator.h"
#include "game/maze/FixedMapSettings.h"
#include "game/maze/Grid.h"
#include "scenes/config/Editor.h"
#include "scenes/config/Game.h"
#include "scenes/maze/MazeTemplates.h"
#include "scenes/maze/MapGeneratorSetup.h"

namespace scenes::editor {

using engine::Color;
using engine::RectOf;
using engine::SceneObject;
using engine::Vec2;

namespace {

const Color kInk{0.05f, 0.06f, 0.12f, 1};

} // namespace

SceneObject* Ui::Rect(const std::string& name, Vec2 pos, Vec2 size, SceneObject* parent, Vec2 pivot) {
    SceneObject* o = w.CreateObject(name, &(parent ? parent : root)->transform());
    RectOf(*o).Set({0, 1}, {0, 1}, pivot, {pos.x, -pos.y}, size);
    return o;
}

engine::Image& Ui::Box(const std::string& name, Vec2 pos, Vec2 size, Color colour, SceneObject* parent) {
    auto& img = Rect(name, pos, size, parent)->AddComponent<engine::Image>();
    img.color = colour;
    return img;
}

engine::Text& Ui::Label(const std::string& name, const std::string& text, Vec2 pos, Vec2 size, int fontSize,
                        Color colour, SceneObject* parent, engine::TextAnchor anchor) {
    auto& t = Rect(name, pos, size, parent)->AddComponent<engine::Text>();
    t.SetText(text);
    t.fontSize = fontSize;
    t.color = colour;
    t.alignment = anchor;
    return t;
}

engine::Button& Ui::Button(const std::string& name, const std::string& text, Vec2 pos, Vec2 size,
                           SceneObject* parent) {
    SceneObject* o = Rect(name, pos, size, parent);
    o->AddComponent<engine::Image>().color = art::palette::MenuGold;
    auto& b = o->AddComponent<engine::Button>();
    Label("Label", text, {0, 0}, size, 20, kInk, o, engine::TextAnchor::MiddleCenter);
    return b;
}

engine::Toggle& Ui::Toggle(const std::string& name, const std::string& text, Vec2 pos, SceneObject* parent) {
    SceneObject* o = Rect(name, pos, {28, 28}, parent);
    o->AddComponent<engine::Image>().color = art::palette::Sand;
    auto& t = o->AddComponent<engine::Toggle>();
    t.graphic = &Box("Check", {5, 5}, {18, 18}, kInk, o);
    Label("Label", text, {38, 0}, {120, 28}, 20, art::palette::Sand, o);
    return t;
}

engine::InputField& Ui::NumberField(const std::string& name, Vec2 pos, Vec2 size, SceneObject* parent) {
    SceneObject* o = Rect(name, pos, size, parent);
    o->AddComponent<engine::Image>().color = Color(0.02f, 0.03f, 0.08f, 1);
    auto& field = o->AddComponent<engine::InputField>();
    field.contentType = engine::InputField::ContentType::IntegerNumber;
    field.characterLimit = 4;
    field.textComponent = &Label("Text", "", {8, 0}, {size.x - 10, size.y}, 20, art::palette::Sand, o);
    return field;
}

engine::Prefab NodeTemplate() {
    return engine::Prefab("UINode", [](engine::Transform* parent) {
        engine::World& w = engine::World::Current();
        SceneObject* o = w.CreateObject("Node", parent);
        o->SetTag(game::TagDefine::UI_NODE);
        RectOf(*o).Set({0, 1}, {0, 1}, {0.5f, 0.5f}, {0, 0},
                       {config::kEditorNodeSize, config::kEditorNodeSize});
        // A plain square: engine/ui's Sprite and engine/render's Sprite share one name, so a UI
        // sprite made here would clash with the props' sprites in one program.
        o->AddComponent<engine::Image>().color = art::palette::Sand;
        auto& node = o->AddComponent<game::UINode>();
        node.m_normalColour = art::palette::Sand;
        node.m_viewColour = art::palette::Vermilion;
        o->AddComponent<engine::Button>().onClick.AddListener([ref = engine::Ref<game::UINode>(&node)] {
            if (game::UINode* n = ref.Get()) n->OnClick();
        });
        // The marks read below the node (a start with a view is wider than the node), over the
        // passage that may run there, so they get an outline.
        SceneObject* label = w.CreateObject("Label", &o->transform());
        RectOf(*label).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -23}, {80, 16});
        auto& text = label->AddComponent<engine::Text>();
        text.fontSize = 13;
        text.color = Color(1, 1, 1, 1);
        text.alignment = engine::TextAnchor::MiddleCenter;
        text.wrap = false;
        label->AddComponent<engine::Outline>().effectColor = Color(0, 0, 0, 0.9f);
        return o;
    });
}

engine::Prefab LineTemplate() {
    return engine::Prefab("UILine", [](engine::Transform* parent) {
        SceneObject* o = engine::World::Current().CreateObject("Line", parent);
        o->SetTag(game::TagDefine::UI_LINE);
        RectOf(*o).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {0, 0}, {0, config::kEditorLineWidth});
        o->AddComponent<engine::Image>().color = art::palette::MenuGold;
        auto& line = o->AddComponent<game::UILineDrawer>();
        line.m_lineWidth = config::kEditorLineWidth;
        o->AddComponent<engine::Button>().onClick.AddListener([ref = engine::Ref<game::UILineDrawer>(&line)] {
            if (game::UILineDrawer* l = ref.Get()) l->OnClick();
        });
        return o;
    });
}

engine::Prefab ListEntryTemplate(float width) {
    return engine::Prefab("MapEntry", [width](engine::Transform* parent) {
        engine::World& w = engine::World::Current();
        SceneObject* o = w.CreateObject("Entry", parent);
        RectOf(*o).Set({0, 1}, {0, 1}, {0, 1}, {0, 0}, {width, config::kEditorListEntryHeight - 2});
        o->AddComponent<engine::Image>().color =
            Color(art::palette::Sand.r, art::palette::Sand.g, art::palette::Sand.b, 0.25f);
        o->AddComponent<game::UIFileSelectButton>();
        SceneObject* label = w.CreateObject("Label", &o->transform());
        RectOf(*label).Stretch({10, 0}, {-4, 0});
        auto& text = label->AddComponent<engine::Text>();
        text.fontSize = 18;
        text.color = art::palette::Sand;
        text.alignment = engine::TextAnchor::MiddleLeft;
        text.wrap = false;
        return o;
    });
}

engine::Prefab PreviewGeneratorTemplate() {
    return engine::Prefab("PreviewMapGenerator", [](engine::Transform* parent) {
        maze::MapGeneratorOptions options;
        options.parent = parent;
        return maze::BuildMapGenerator(engine::World::Current(), options).object;
    });
}

} // namespace scenes::editor
