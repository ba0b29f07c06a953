/*
 * Gives the editor its building blocks as prefabs: each function returns a named recipe, and the
 * lambda inside runs on instantiation, creating the objects under the given parent in whichever
 * world is current then. Nodes and lines carry a tag, a game component that holds their behaviour,
 * and a button whose click is passed on to that component. Only looks, sizes and wiring are set
 * here; positions and texts start at neutral values for the code that instantiates the prefabs to
 * fill in.
 */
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
#include "scenes/style/Style.h"
#include "scenes/style/ToolControls.h"

namespace scenes::editor {

using engine::Color;
using engine::RectOf;
using engine::SceneObject;
using engine::Vec2;

engine::Prefab NodeTemplate() {
    return engine::Prefab("UINode", [](engine::Transform* parent) {
        engine::World& w = engine::World::Current();
        SceneObject* o = w.CreateObject("Node", parent);
        o->SetTag(game::TagDefine::UI_NODE);
        // Anchored to the parent's top left corner but pivoted at its own centre, so a position
        // given to the node is where its middle lies, with y running negative downwards.
        RectOf(*o).Set({0, 1}, {0, 1}, {0.5f, 0.5f}, {0, 0},
                       {config::kEditorNodeSize, config::kEditorNodeSize});
        // A plain square: engine/ui's Sprite and engine/render's Sprite share one name, so a UI
        // sprite made here would clash with the props' sprites in one program.
        o->AddComponent<engine::Image>().color = art::palette::Sand;
        auto& node = o->AddComponent<game::UINode>();
        node.m_normalColour = art::palette::Sand;
        node.m_viewColour = art::palette::Vermilion;
        // The listener holds a Ref and looks it up on each click, so a click that arrives after
        // the node component is gone does nothing.
        o->AddComponent<engine::Button>().onClick.AddListener([ref = engine::Ref<game::UINode>(&node)] {
            if (game::UINode* n = ref.Get()) n->OnClick();
        });
        // The marks read below the node, a line each, over the passage that may run there, so they
        // get an outline; they may be wider than the node, never wider than the node spacing.
        SceneObject* label = w.CreateObject("Label", &o->transform());
        // Hangs from the node's bottom edge by its own top edge. Its height is the spacing less
        // the node's size, which is exactly the gap down to the next node: with a spacing of 100
        // and a node of 40, the label gets 60.
        RectOf(*label).Set({0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0, 0},
                           {config::kEditorNodeSpacing, config::kEditorNodeSpacing - config::kEditorNodeSize});
        auto& text = label->AddComponent<engine::Text>();
        style::SetTextSize(text, config::kEditorNodeLabelFontSize);
        text.color = style::TextColour(style::ToolText::Small);
        text.alignment = engine::TextAnchor::UpperCenter;
        text.wrap = false;
        text.lineSpacing = 0.85f;
        label->AddComponent<engine::Outline>().effectColor = Color(0, 0, 0, 0.9f);
        return o;
    });
}

engine::Prefab LineTemplate() {
    return engine::Prefab("UILine", [](engine::Transform* parent) {
        SceneObject* o = engine::World::Current().CreateObject("Line", parent);
        o->SetTag(game::TagDefine::UI_LINE);
        // The pivot is the middle of the left end and the length starts at zero, so a line that is
        // given a length grows away from its starting point, and turning it swings it about that
        // point.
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

// The width is captured by value because the recipe runs after this call has returned. The height
// follows the room that the text style asks for, less 2 units.
engine::Prefab ListEntryTemplate(float width) {
    return engine::Prefab("MapEntry", [width](engine::Transform* parent) {
        engine::World& w = engine::World::Current();
        SceneObject* o = w.CreateObject("Entry", parent);
        RectOf(*o).Set({0, 1}, {0, 1}, {0, 1}, {0, 0}, {width, style::TextRoom(config::kEditorListEntryHeight) - 2});
        o->AddComponent<engine::Image>().color =
            Color(art::palette::Sand.r, art::palette::Sand.g, art::palette::Sand.b, 0.25f);
        o->AddComponent<game::UIFileSelectButton>();
        SceneObject* label = w.CreateObject("Label", &o->transform());
        RectOf(*label).Stretch({10, 0}, {-4, 0});
        auto& text = label->AddComponent<engine::Text>();
        style::SetTextSize(text, style::FontSize(style::ToolText::Label));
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
