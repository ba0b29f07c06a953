// The editor scene: the node grid on the left, the map list and the property panel beside it, the
// 3D preview on the right, the file and play buttons along the top, and the message window.
#include "art/Palette.h"
#include "art/RoomModel.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/editor/EditorButtons.h"
#include "game/editor/UICameraMoveArrow.h"
#include "game/editor/UICheckBox.h"
#include "game/editor/UIFileListContent.h"
#include "game/editor/UIFileLoadButton.h"
#include "game/editor/UINodeConverter.h"
#include "game/editor/UINodeData.h"
#include "game/editor/UINodeManager.h"
#include "game/editor/UIPropertyMenu.h"
#include "game/editor/UIUsedTileText.h"
#include "game/maze/RoomGeometry.h"
#include "scenes/Scenes.h"
#include "scenes/config/Editor.h"
#include "scenes/config/Game.h"
#include "scenes/config/Menus.h"
#include "scenes/editor/EditorWidgets.h"

#include <cmath>

namespace scenes {
namespace {

using editor::Ui;
using engine::Color;
using engine::Ref;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

// Calls `f` on the component while it exists.
template <class T, class F> auto Bound(T& target, F f) {
    return [ref = Ref<T>(&target), f](auto&&... args) {
        if (T* t = ref.Get()) f(*t, args...);
    };
}

// Looks at a maze of `columns` × `rows` from the south at the preview's pitch, row 0 at the far side.
void FramePreview(engine::Camera& camera, int columns, int rows) {
    const float spacing = game::room::kSize;
    const Vec3 centre(std::max(0, columns - 1) * spacing * 0.5f, 0, -std::max(0, rows - 1) * spacing * 0.5f);
    const float extent = static_cast<float>(std::max(columns, rows)) * spacing;
    const float distance = extent * 2.0f + 4.0f; // the viewport is narrow: fit the width
    const float pitch = glm::radians(config::kEditorPreviewPitch);
    camera.transform().SetPosition(centre + Vec3(0, distance * std::sin(pitch), -distance * std::cos(pitch)));
    camera.transform().SetEulerAngles(Vec3(config::kEditorPreviewPitch, 0, 0));
}

engine::Camera& BuildPreviewCamera(engine::World& w) {
    SceneObject* cam = w.CreateObject("Main Camera");
    cam->SetTag(engine::Camera::kMainTag);
    auto& camera = cam->AddComponent<engine::Camera>();
    camera.viewport = config::kEditorPreviewViewport;
    camera.background = Color(0.03f, 0.04f, 0.09f, 1);
    camera.fieldOfView = 50;
    camera.nearClip = 0.5f;
    camera.farClip = 250;
    auto& settings = engine::Renderer::Of(w).Settings();
    settings.fog = false;
    settings.ambient = Color(0.45f, 0.4f, 0.36f, 1);
    SceneObject* moon = w.CreateObject("Moonlight");
    moon->transform().SetEulerAngles(Vec3(60, 30, 0));
    auto& light = moon->AddComponent<engine::Light>();
    light.type = engine::LightType::Directional;
    light.color = Color(0.85f, 0.8f, 0.72f, 1);
    light.intensity = 0.7f;
    // Seen from above: the rooms of every preview are built without ceilings.
    art::SetCeilingsVisible(w, false);
    return camera;
}

} // namespace

void BuildEditorScene(engine::Scene&) {
    engine::World& w = engine::World::Current();
    engine::Camera& camera = BuildPreviewCamera(w);

    SceneObject* canvasObject = w.CreateObject("Editor");
    canvasObject->AddComponent<engine::Canvas>();
    Ui ui{w, canvasObject};
    const Color panel = art::palette::MenuNightPanel;
    // Everything but the preview's viewport is covered, so the 3D view sits in its own frame.
    ui.Box("Backdrop", {0, 0}, {860, 720}, art::palette::MenuNight);
    ui.Box("TopBar", {860, 0}, {420, 60}, art::palette::MenuNight);
    ui.Box("BottomEdge", {860, 710}, {420, 10}, art::palette::MenuNight);
    ui.Box("RightEdge", {1270, 60}, {10, 650}, art::palette::MenuNight);
    ui.Label("Title", "Map Editor", {20, 8}, {200, 44}, 30, art::palette::MenuGold);
    engine::Text& fileLabel = ui.Label("FileName", "No File", {220, 8}, {150, 44}, 22, art::palette::Sand);
    ui.Label("PreviewTitle", "3D preview  (arrows move it)", {872, 64}, {390, 26}, 16, art::palette::Sand);

    // The size fields and a hint.
    ui.Label("ColumnsLabel", "Columns", {20, 66}, {86, 30}, 18, art::palette::Sand);
    engine::InputField& widthField = ui.NumberField("WidthField", {104, 66}, {56, 30});
    ui.Label("RowsLabel", "Rows", {178, 66}, {60, 30}, 18, art::palette::Sand);
    engine::InputField& heightField = ui.NumberField("HeightField", {232, 66}, {56, 30});
    ui.Label(
          "Hint",
          "Drag from node to node to open passages, click a passage to remove it, click a node to mark it.",
          {310, 62}, {540, 40}, 14, art::palette::Sand)
        .wrap = true;

    // Lines lie under the nodes: a node takes the press where the two overlap.
    SceneObject* lineRoot = w.CreateObject("Lines", &canvasObject->transform());
    engine::RectOf(*lineRoot).Stretch();
    SceneObject* gridObject = ui.Rect("Grid", {55, 125}, {600, 580});
    auto& grid = gridObject->AddComponent<game::UINodeManager>();
    grid.m_lineRoot = lineRoot;
    grid.m_nodeTemplate = editor::NodeTemplate();
    grid.m_lineTemplate = editor::LineTemplate();
    grid.m_space = Vec3(config::kEditorNodeSpacing, -config::kEditorNodeSpacing, 0);
    grid.m_width = config::kEditorStartWidth;
    grid.m_height = config::kEditorStartHeight;
    grid.m_maxSize = config::kEditorMaxSize;
    grid.m_widthInputField = &widthField;
    grid.m_heightInputField = &heightField;
    auto sizeEvent = [](engine::InputField& f) -> engine::Event<const std::string&>& {
        return config::kEditorResizeOnEndEdit ? f.onEndEdit : f.onValueChanged;
    };
    sizeEvent(widthField).AddListener(Bound(grid, [](game::UINodeManager& g, const std::string&) {
        g.ResizeWidth();
    }));
    sizeEvent(heightField).AddListener(Bound(grid, [](game::UINodeManager& g, const std::string&) {
        g.ResizeHeight();
    }));

    // The map list, the room count and the last save's result.
    ui.Label("MapsTitle", "Maps", {670, 100}, {180, 24}, 18, art::palette::MenuGold);
    SceneObject* view = ui.Rect("MapList", {670, 126}, {180, 332});
    view->AddComponent<engine::Image>().color = panel;
    view->AddComponent<engine::RectMask>();
    auto& scroll = view->AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    SceneObject* content = ui.Rect("MapListContent", {2, 2}, {176, 0}, view);
    scroll.content = &engine::RectOf(*content);
    auto& list = content->AddComponent<game::UIFileListContent>();
    list.m_scrollContentTemplate = editor::ListEntryTemplate(176);
    list.m_entryHeight = config::kEditorListEntryHeight;
    list.m_entryColour = art::palette::Sand;
    list.m_selectedColour = art::palette::MenuGold;
    list.m_invalidColour = art::palette::Warning;
    auto& tiles =
        ui.Label("UsedTiles", "I = 0\nL = 0\nT = 0\nEnd = 0", {670, 470}, {180, 100}, 18, art::palette::Sand)
            .gameObject()
            .AddComponent<game::UIUsedTileText>();
    engine::Text& status = ui.Label("Status", "", {670, 580}, {185, 120}, 14, art::palette::Sand);
    status.wrap = true;
    status.alignment = engine::TextAnchor::UpperLeft;

    // The property panel, over the list while it is open.
    SceneObject* panelObject = ui.Rect("PropertyPanel", {662, 96}, {196, 300});
    panelObject->AddComponent<engine::Image>().color = Color(0.13f, 0.17f, 0.34f, 0.98f);
    ui.Label("PanelTitle", "This cell", {12, 6}, {170, 28}, 20, art::palette::MenuGold, panelObject);
    auto& menu = panelObject->AddComponent<game::UIPropertyMenu>();
    engine::Toggle& start = ui.Toggle("StartToggle", "Start", {12, 42}, panelObject);
    engine::Toggle& goal = ui.Toggle("GoalToggle", "Goal", {12, 80}, panelObject);
    engine::Toggle& viewToggle = ui.Toggle("ViewToggle", "View", {12, 118}, panelObject);
    ui.NumberField("ViewField", {110, 0}, {60, 28}, &viewToggle.gameObject());
    engine::Toggle& unique = ui.Toggle("UniqueToggle", "Unique", {12, 156}, panelObject);
    engine::Toggle& ghostToggle = ui.Toggle("GhostToggle", "Ghost", {12, 194}, panelObject);
    ui.NumberField("GhostField", {110, 0}, {60, 28}, &ghostToggle.gameObject());
    auto& viewBox = viewToggle.gameObject().AddComponent<game::UICheckBox>();
    auto& uniqueBox = unique.gameObject().AddComponent<game::UICheckBox>();
    auto& ghostBox = ghostToggle.gameObject().AddComponent<game::UICheckBox>();
    menu.m_startCheckBox = &start;
    menu.m_goalCheckBox = &goal;
    menu.m_viewCheckBox = &viewBox;
    menu.m_uniqueCheckBox = &uniqueBox;
    menu.m_ghostCheckBox = &ghostBox;
    grid.m_propertyRoot = &menu;
    auto update = Bound(menu, [](game::UIPropertyMenu& m, auto&&...) { m.UpdateProperty(); });
    start.onValueChanged.AddListener(update);
    goal.onValueChanged.AddListener(update);
    for (game::UICheckBox* box : {&viewBox, &uniqueBox, &ghostBox})
        box->GetToggle()->onValueChanged.AddListener(
            Bound(*box, [](game::UICheckBox& b, bool) { b.OnToggle(); }));
    viewToggle.onValueChanged.AddListener(
        Bound(menu, [](game::UIPropertyMenu& m, bool on) { m.OnViewToggled(on); }));
    ghostToggle.onValueChanged.AddListener(
        Bound(menu, [](game::UIPropertyMenu& m, bool on) { m.OnGhostToggled(on); }));
    for (game::UICheckBox* box : {&viewBox, &uniqueBox, &ghostBox}) {
        box->GetToggle()->onValueChanged.AddListener(update);
        if (engine::InputField* field = box->Field()) {
            field->onValueChanged.AddListener(update);
            // A field left without a number means none, and says so.
            field->onEndEdit.AddListener(Bound(*box, [](game::UICheckBox& b, const std::string&) {
                if (b.Value() == game::UINodeData::INVALID_ID) b.Field()->SetText("-1");
            }));
        }
    }
    engine::Button& panelClose = ui.Button("PanelCloseButton", "Done", {12, 246}, {172, 40}, panelObject);
    panelClose.onClick.AddListener([ref = Ref<SceneObject>(panelObject)] {
        if (SceneObject* p = ref.Get()) p->SetActive(false);
    });

    // The message window, above everything.
    SceneObject* windowObject = ui.Rect("MessageWindow", {150, 440}, {500, 260});
    windowObject->AddComponent<engine::Image>().color = Color(0.2f, 0.09f, 0.08f, 0.97f);
    ui.Label("Message", "", {22, 16}, {456, 180}, 19, art::palette::Sand, windowObject,
             engine::TextAnchor::UpperLeft)
        .wrap = true;
    auto& window = windowObject->AddComponent<game::UIMessageWindow>();
    engine::Button& close = ui.Button("CloseButton", "OK", {200, 206}, {100, 40}, windowObject);
    auto& closer = close.gameObject().AddComponent<game::UICloseWindowButton>();
    closer.m_target = windowObject;
    close.onClick.AddListener(Bound(closer, [](game::UICloseWindowButton& c) { c.OnClick(); }));

    // Saving, loading, clearing and playing.
    auto& converter = canvasObject->AddComponent<game::UINodeConverter>();
    converter.m_mapGeneratorTemplate = editor::PreviewGeneratorTemplate();
    converter.m_nodeManager = &grid;
    converter.m_messageWindow = &window;
    converter.m_tileText = &tiles;
    converter.m_fileList = &list;
    converter.m_fileNameText = &fileLabel;
    converter.m_statusText = &status;
    auto& loader = canvasObject->AddComponent<game::UIFileLoadButton>();
    loader.m_mapGeneratorTemplate = editor::PreviewGeneratorTemplate();
    loader.m_fileContentHolder = &list;
    loader.m_nodeManager = &grid;
    loader.m_widthInputField = &widthField;
    loader.m_heightInputField = &heightField;
    loader.m_fileNameText = &fileLabel;
    loader.m_tileText = &tiles;
    loader.m_messageWindow = &window;
    loader.m_nodeConverter = &converter;
    auto& updater = canvasObject->AddComponent<game::UIUpdateButton>();
    updater.m_nodeConverter = &converter;
    updater.m_fileText = &fileLabel;
    auto& clearer = canvasObject->AddComponent<game::UIClearButton>();
    clearer.m_nodeManager = &grid;
    clearer.m_fileNameText = &fileLabel;
    clearer.m_nodeConverter = &converter;
    auto& player = canvasObject->AddComponent<game::UIPlayButton>();
    player.m_nodeManager = &grid;
    player.m_nodeConverter = &converter;
    player.m_fileNameText = &fileLabel;
    player.m_playLevel = config::kEditorPlayLevel;
    player.m_returnScene = config::kEditorPlayReturnScene;

    ui.Button("SaveButton", "Save", {380, 12}, {96, 36})
        .onClick.AddListener(Bound(converter, [](game::UINodeConverter& c) { c.ConvertNodes(); }));
    ui.Button("UpdateButton", "Overwrite", {484, 12}, {110, 36})
        .onClick.AddListener(Bound(updater, [](game::UIUpdateButton& u) { u.OnClick(); }));
    ui.Button("LoadButton", "Load", {602, 12}, {96, 36})
        .onClick.AddListener(Bound(loader, [](game::UIFileLoadButton& l) { l.OnClick(); }));
    ui.Button("ClearButton", "Clear", {706, 12}, {96, 36})
        .onClick.AddListener(Bound(clearer, [](game::UIClearButton& c) { c.OnClick(); }));
    auto& back = canvasObject->AddComponent<game::UIBackButton>();
    back.m_nodeManager = &grid;
    back.m_fileNameText = &fileLabel;
    ui.Button("MenuButton", "Menu", {1040, 12}, {100, 36})
        .onClick.AddListener(Bound(back, [](game::UIBackButton& b) { b.OnClick(); }));
    ui.Button("PlayButton", "\u25B6 Play", {1150, 12}, {116, 36})
        .onClick.AddListener(Bound(player, [](game::UIPlayButton& p) { p.OnClick(); }));

    // The preview's camera arrows, and the arrow keys.
    struct Arrow {
        const char* name;
        const char* glyph;
        Vec2 pos;
        Vec3 direction;
        engine::Key key;
    };
    const Arrow arrows[] = {{"ArrowLeft", "\u25C0", {1126, 614}, {-1, 0, 0}, engine::Key::Left},
                            {"ArrowRight", "\u25B6", {1218, 614}, {1, 0, 0}, engine::Key::Right},
                            {"ArrowUp", "\u25B2", {1172, 568}, {0, 0, 1}, engine::Key::Up},
                            {"ArrowDown", "\u25BC", {1172, 660}, {0, 0, -1}, engine::Key::Down}};
    for (const Arrow& a : arrows) {
        engine::Button& b = ui.Button(a.name, a.glyph, a.pos, {42, 42});
        auto& move = b.gameObject().AddComponent<game::UICameraMoveArrow>();
        move.m_moveDirection = a.direction;
        move.m_moveSpeed = config::kEditorCameraMoveSpeed;
        move.m_key = a.key;
    }

    // Each new preview is framed whole.
    auto frame =
        Bound(camera, [](engine::Camera& c, int columns, int rows) { FramePreview(c, columns, rows); });
    converter.onMapGenerated.AddListener(frame);
    loader.onMapGenerated.AddListener(frame);
    FramePreview(camera, config::kEditorStartWidth, config::kEditorStartHeight);

    // The panel and the window end on top of the grid and the list.
    panelObject->transform().SetAsLastSibling();
    windowObject->transform().SetAsLastSibling();
}

} // namespace scenes
