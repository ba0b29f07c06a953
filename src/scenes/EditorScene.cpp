// The editor scene: the title and the toolbar, the node grid, the side column (sizes, the map list,
// room counts, status, hint; the property panel over the list), the 3D preview, and the message
// window; EditorLayout places them for the window's shape. Every text comes from the "Editor" table.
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
#include "game/editor/EditorTexts.h"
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
#include "scenes/editor/EditorLayout.h"
#include "scenes/editor/EditorWidgets.h"
#include "scenes/style/Style.h"
#include "scenes/style/ToolControls.h"

#include <cmath>
#include <memory>

namespace scenes {
namespace {

using engine::Color;
using Row = game::editor_text::Row;
using engine::Ref;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

const std::string& Text(Row row) {
    return game::editor_text::Get(row);
}

// Calls `f` on the component while it exists.
template <class T, class F> auto Bound(T& target, F f) {
    // Holds a Ref instead of the reference itself, so a listener that outlives its component does
    // nothing when it is called. The open argument list lets one wrapper fit events that send a
    // bool, a string or two ints; whatever arrives is handed to `f` after the component.
    return [ref = Ref<T>(&target), f](auto&&... args) {
        if (T* t = ref.Get()) f(*t, args...);
    };
}

// Looks at a maze of `columns` × `rows` from the south at the preview's pitch, row 0 at the far side,
// near enough to fill the picture (of width / height `aspect`) and far enough to show it whole.
void FramePreview(engine::Camera& camera, int columns, int rows, float aspect) {
    const float spacing = game::room::kSize;
    // Rooms stand one spacing apart from the origin, columns towards +x and rows towards -z, so
    // the middle lies half of (count - 1) spacings along each axis: 5 columns by 3 rows give x = 2
    // spacings and z = -1 spacing. The clamp keeps an empty maze centred on the origin.
    const Vec3 centre(std::max(0, columns - 1) * spacing * 0.5f, 0, -std::max(0, rows - 1) * spacing * 0.5f);
    const float pitch = glm::radians(config::kEditorPreviewPitch);
    const float tanHalfHeight = std::tan(glm::radians(camera.fieldOfView * 0.5f));
    // The field of view is the vertical angle, so the horizontal one follows from the picture's
    // shape. The floor of 0.1 keeps the division below finite while the picture has no width yet.
    const float tanHalfWidth = tanHalfHeight * std::max(0.1f, aspect);
    // Half sizes count whole rooms, not the gaps between their centres, so the outer walls fit
    // too: 4 columns reach 2 spacings to each side. At aspect 1 and a 50 degree view that needs 2
    // / 0.466, about 4.3 spacings, before the depth and the margin are added. At least one room is
    // assumed, or the distance could become zero.
    const float halfWidth = std::max(1, columns) * spacing * 0.5f;
    const float halfDepth = std::max(1, rows) * spacing * 0.5f;
    // The near row is the widest on the picture: it stands half the depth closer than the centre.
    const float distance = std::max(halfWidth / tanHalfWidth + halfDepth * std::cos(pitch),
                                    halfDepth * std::sin(pitch) / tanHalfHeight) *
                           config::kEditorPreviewMargin;
    // Steps back from the centre against the view direction: up by the sine of the pitch and south
    // by its cosine, which puts the camera exactly `distance` away. The rotation below must use
    // the same pitch, or the maze slides out of the middle of the picture.
    camera.transform().SetPosition(centre + Vec3(0, distance * std::sin(pitch), -distance * std::cos(pitch)));
    camera.transform().SetEulerAngles(Vec3(config::kEditorPreviewPitch, 0, 0));
}

// Makes the main camera, one directional light and the world's render settings, and returns the
// camera without placing it. FramePreview sets its position and angle, reading the field of view
// given here, so a change of that angle moves the camera as well.
engine::Camera& BuildPreviewCamera(engine::World& w) {
    SceneObject* cam = w.CreateObject("Main Camera");
    cam->SetTag(engine::Camera::kMainTag);
    auto& camera = cam->AddComponent<engine::Camera>();
    camera.background = Color(0.03f, 0.04f, 0.09f, 1);
    camera.fieldOfView = 50;
    camera.nearClip = 0.5f;
    camera.farClip = 250;
    // These settings belong to the world's renderer, not to this camera. Fog is off because a
    // larger maze is viewed from farther away and would fade into it.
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

// Builds the widgets first, nearly all at zero position and size, then the components that act on
// them, then the button listeners, and the layout last. The components are joined by plain
// pointers to one another, so each has to exist before it is assigned; the listeners go through
// Ref instead and may outlive their targets.
void BuildEditorScene(engine::Scene&) {
    engine::World& w = engine::World::Current();
    // Comes before the first Text(Row), because the labels below read their words while they are
    // being built.
    game::editor_text::EditorTextsHolder::Load();
    engine::Camera& camera = BuildPreviewCamera(w);

    SceneObject* canvasObject = w.CreateObject("Editor");
    canvasObject->AddComponent<engine::Canvas>();
    canvasObject->AddComponent<game::editor_text::EditorTextsHolder>();
    SceneObject& root = *canvasObject;
    // Collects the objects that the layout has to place. The layout takes a copy at the end of
    // this function, so a part entered after that point would never reach it.
    editor::EditorParts parts;
    parts.camera = &camera;

    // The night around the preview (placed by the layout), so the 3D view sits in its own frame.
    const char* backdropNames[4] = {"Backdrop", "BottomEdge", "LeftEdge", "RightEdge"};
    for (size_t i = 0; i < 4; ++i) {
        auto& box = style::TopLeftRect(root, backdropNames[i], {0, 0}, {0, 0})->AddComponent<engine::Image>();
        box.color = art::palette::MenuNight;
        parts.backdrop[i] = &box.gameObject();
    }
    parts.title = &style::ToolLabel(root, "Title", Text(Row::Title), {0, 0}, {0, 0}, style::ToolText::Title)
                       .gameObject();
    engine::Text& fileLabel =
        style::ToolLabel(root, "FileName", Text(Row::NoMap), {0, 0}, {0, 0}, style::ToolText::Label);
    fileLabel.wrap = false;
    parts.fileName = &fileLabel.gameObject();

    // Lines lie under the nodes: a node takes the press where the two overlap. Both move with the
    // grid area.
    SceneObject* gridArea = style::TopLeftRect(root, "GridArea", {0, 0}, {0, 0});
    parts.gridArea = gridArea;
    // Made before the Grid under the same parent, since later siblings are drawn over earlier ones
    // and take the press first.
    SceneObject* lineRoot = w.CreateObject("Lines", &gridArea->transform());
    engine::RectOf(*lineRoot).Stretch();
    const float inset = config::kEditorGridInset;
    SceneObject* gridObject = style::TopLeftRect(*gridArea, "Grid", {inset, inset},
                                                 {config::kEditorGridAreaSize - inset, config::kEditorGridAreaSize - inset});
    // The node manager is the hub of the scene: the size fields, room counts, property panel,
    // converter, loader and toolbar components all refer to this one object.
    auto& grid = gridObject->AddComponent<game::UINodeManager>();
    grid.m_lineRoot = lineRoot;
    grid.m_nodeTemplate = editor::NodeTemplate();
    grid.m_lineTemplate = editor::LineTemplate();
    // The negative y sends each further row down the screen, because UI heights grow upwards.
    grid.m_space = Vec3(config::kEditorNodeSpacing, -config::kEditorNodeSpacing, 0);
    // The preview's framing further down starts from the same two constants, so camera and grid
    // agree on the size before any preview is built.
    grid.m_width = config::kEditorStartWidth;
    grid.m_height = config::kEditorStartHeight;
    grid.m_maxSize = config::kEditorMaxSize;

    // The side column: the size fields, the map list, the room counts and the last save's result;
    // the property panel opens over the list. The hint goes below it, or below the grid in portrait.
    SceneObject* side = style::TopLeftRect(root, "Side", {0, 0}, {0, 0});
    parts.side = side;
    const Vec2 fieldSize(config::kEditorFieldWidth, config::kEditorFieldHeight);
    parts.columnsLabel =
        &style::ToolLabel(*side, "ColumnsLabel", Text(Row::Columns), {0, 0}, {0, 0}, style::ToolText::Label)
             .gameObject();
    engine::InputField& widthField = style::NumberField(*side, "WidthField", {0, 0}, fieldSize);
    parts.widthField = &widthField.gameObject();
    parts.rowsLabel =
        &style::ToolLabel(*side, "RowsLabel", Text(Row::Rows), {0, 0}, {0, 0}, style::ToolText::Label).gameObject();
    engine::InputField& heightField = style::NumberField(*side, "HeightField", {0, 0}, fieldSize);
    parts.heightField = &heightField.gameObject();
    for (engine::Text* label : {parts.columnsLabel->GetComponent<engine::Text>(), parts.rowsLabel->GetComponent<engine::Text>()})
        label->wrap = false;
    grid.m_widthInputField = &widthField;
    grid.m_heightInputField = &heightField;
    // Picks the same event for both size fields. With onEndEdit, typing 12 resizes once; with
    // onValueChanged, the grid passes through 1 on the way to 12. The return type is spelled out
    // as a reference because a lambda would otherwise return a copy of the event, and the listener
    // would be added to that copy.
    auto sizeEvent = [](engine::InputField& f) -> engine::Event<const std::string&>& {
        return config::kEditorResizeOnEndEdit ? f.onEndEdit : f.onValueChanged;
    };
    // The typed string is dropped here and ResizeWidth takes no argument, so the manager depends
    // on the field pointers assigned above.
    sizeEvent(widthField).AddListener(Bound(grid, [](game::UINodeManager& g, const std::string&) {
        g.ResizeWidth();
    }));
    sizeEvent(heightField).AddListener(Bound(grid, [](game::UINodeManager& g, const std::string&) {
        g.ResizeHeight();
    }));

    parts.mapsTitle =
        &style::ToolLabel(*side, "MapsTitle", Text(Row::Maps), {0, 0}, {0, 0}, style::ToolText::Heading).gameObject();
    // The list scrolls inside the frame's rim.
    engine::Image& listFrame = style::ToolPanel(*side, "MapList", {0, 0}, {0, 0});
    parts.mapList = &listFrame.gameObject();
    SceneObject* view = w.CreateObject("MapListView", &listFrame.gameObject().transform());
    const float rim = config::kEditorListRim;
    engine::RectOf(*view).Stretch({rim, rim}, {rim, rim});
    view->AddComponent<engine::Image>().color = Color(0, 0, 0, 0); // takes the scrolling drags
    view->AddComponent<engine::RectMask>();
    auto& scroll = view->AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    // The entries fill the view, which is the side column less one rim on each side. The content
    // starts with no height; the view's mask cuts off whatever scrolls past its edge.
    const float entryWidth = config::kEditorSideWidth - 2 * rim;
    SceneObject* content = style::TopLeftRect(*view, "MapListContent", {0, 0}, {entryWidth, 0});
    scroll.content = &engine::RectOf(*content);
    auto& list = content->AddComponent<game::UIFileListContent>();
    list.m_scrollContentTemplate = editor::ListEntryTemplate(entryWidth);
    list.m_entryHeight = style::TextRoom(config::kEditorListEntryHeight); // its names at the player's text size
    list.m_entryColour = art::palette::Sand;
    list.m_selectedColour = art::palette::MenuGold;
    list.m_selectedTextColour = art::palette::MenuInk;
    list.m_invalidColour = art::palette::Warning;
    engine::Text& tileLabel = style::ToolLabel(*side, "UsedTiles", "", {0, 0}, {0, 0}, style::ToolText::Label,
                                               engine::TextAnchor::UpperLeft);
    auto& tiles = tileLabel.gameObject().AddComponent<game::UIUsedTileText>();
    tiles.m_nodeManager = &grid;
    // The label is made empty, so the counts are written once here. The converter and the loader
    // receive the same component below.
    tiles.SetUsedTileText(grid);
    parts.usedTiles = &tileLabel.gameObject();
    engine::Text& status =
        style::ToolLabel(*side, "Status", "", {0, 0}, {0, 0}, style::ToolText::Small, engine::TextAnchor::UpperLeft);
    parts.status = &status.gameObject();
    parts.hint =
        &style::ToolLabel(root, "Hint", Text(Row::Hint), {0, 0}, {0, 0}, style::ToolText::Small,
                          engine::TextAnchor::UpperLeft)
             .gameObject();

    // The property panel, over the list while it is open.
    SceneObject* panelObject = style::SolidPanel(*side, "PropertyPanel", {0, 0}, {0, 0});
    parts.panel = panelObject;
    style::ToolLabel(*panelObject, "PanelTitle", Text(Row::PanelTitle), {14, 8}, {190, 28}, style::ToolText::Heading);
    auto& menu = panelObject->AddComponent<game::UIPropertyMenu>();
    const float toggleLabel = config::kEditorSideWidth - 100;
    // Counted from the right: a margin of 14, the field's 50, and the 14 by which the toggle
    // itself is set in. With a side width of 300 this gives 222 inside the toggle, so the field
    // covers 236 to 286 in the panel and leaves 14 free.
    const float fieldX = config::kEditorSideWidth - 14 - 50 - 14; // the field's x inside its toggle
    // The five marks stand 38 apart, from 44 to 196. A sixth at 234 would have only 22 before the
    // Done button at 256, so adding one means moving that button.
    engine::Toggle& start = style::CheckBox(*panelObject, "StartToggle", Text(Row::Start), {14, 44}, toggleLabel);
    engine::Toggle& goal = style::CheckBox(*panelObject, "GoalToggle", Text(Row::Goal), {14, 82}, toggleLabel);
    engine::Toggle& viewToggle =
        style::CheckBox(*panelObject, "ViewToggle", Text(Row::Viewpoint), {14, 120}, toggleLabel);
    style::NumberField(viewToggle.gameObject(), "ViewField", {fieldX, -1}, {50, 30});
    engine::Toggle& unique = style::CheckBox(*panelObject, "UniqueToggle", Text(Row::Item), {14, 158}, toggleLabel);
    engine::Toggle& ghostToggle =
        style::CheckBox(*panelObject, "GhostToggle", Text(Row::Ghost), {14, 196}, toggleLabel);
    style::NumberField(ghostToggle.gameObject(), "GhostField", {fieldX, -1}, {50, 30});
    // Viewpoint, item and ghost are wrapped in a UICheckBox, while start and goal stay bare
    // toggles. The number fields are already in place, because Field() is asked for them during
    // this build.
    auto& viewBox = viewToggle.gameObject().AddComponent<game::UICheckBox>();
    auto& uniqueBox = unique.gameObject().AddComponent<game::UICheckBox>();
    auto& ghostBox = ghostToggle.gameObject().AddComponent<game::UICheckBox>();
    menu.m_startCheckBox = &start;
    menu.m_goalCheckBox = &goal;
    menu.m_viewCheckBox = &viewBox;
    menu.m_uniqueCheckBox = &uniqueBox;
    menu.m_ghostCheckBox = &ghostBox;
    grid.m_propertyRoot = &menu;
    // One callable serves every event of the panel: it ignores the arguments, so it fits both the
    // toggles' bool and the fields' string.
    auto update = Bound(menu, [](game::UIPropertyMenu& m, auto&&...) { m.UpdateProperty(); });
    start.onValueChanged.AddListener(update);
    goal.onValueChanged.AddListener(update);
    // On these toggles OnToggle is added first, then the menu's own reaction for viewpoint and
    // ghost, and UpdateProperty last, so that the properties are taken after box and menu have
    // reacted. Keep this order when adding listeners.
    for (game::UICheckBox* box : {&viewBox, &uniqueBox, &ghostBox})
        box->GetToggle()->onValueChanged.AddListener(
            Bound(*box, [](game::UICheckBox& b, bool) { b.OnToggle(); }));
    viewToggle.onValueChanged.AddListener(
        Bound(menu, [](game::UIPropertyMenu& m, bool on) { m.OnViewToggled(on); }));
    ghostToggle.onValueChanged.AddListener(
        Bound(menu, [](game::UIPropertyMenu& m, bool on) { m.OnGhostToggled(on); }));
    for (game::UICheckBox* box : {&viewBox, &uniqueBox, &ghostBox}) {
        box->GetToggle()->onValueChanged.AddListener(update);
        // The item mark has no number field, so the pointer is tested before use.
        if (engine::InputField* field = box->Field()) {
            field->onValueChanged.AddListener(update);
            // A field left without a number takes the mark off.
            field->onEndEdit.AddListener(Bound(*box, [](game::UICheckBox& b, const std::string&) {
                // Checked when editing ends, not at each change: clearing a 3 in order to type a 4
                // leaves the field empty for a moment, and the mark must survive that.
                if (b.Value() == game::UINodeData::INVALID_ID) b.SetToggle(false);
            }));
        }
    }
    engine::Button& panelClose = style::Clicks(style::ToolButton(
        *panelObject, "PanelCloseButton", Text(Row::Done), {14, 256}, {config::kEditorSideWidth - 28, 42}));
    // Done only hides the panel. There is nothing left to store, as each edit went through
    // UpdateProperty when it was made.
    panelClose.onClick.AddListener([ref = Ref<SceneObject>(panelObject)] {
        if (SceneObject* p = ref.Get()) p->SetActive(false);
    });

    // The preview: its name, and the arrows that move its camera (as the arrow keys do).
    SceneObject* preview = style::TopLeftRect(root, "Preview", {0, 0}, {0, 0});
    parts.preview = preview;
    parts.previewTitle = &style::ToolLabel(*preview, "PreviewTitle", Text(Row::PreviewTitle), {0, 0}, {0, 0},
                                           style::ToolText::Small)
                              .gameObject();
    // Until the first preview is built, the picture says how to get one.
    engine::Text& previewEmpty = style::ToolLabel(*preview, "PreviewEmpty", Text(Row::PreviewEmpty), {0, 0}, {0, 0},
                                                  style::ToolText::Label, engine::TextAnchor::MiddleCenter);
    parts.previewEmpty = &previewEmpty.gameObject();
    struct Arrow {
        const char* name;
        const char* glyph;
        Vec3 direction;
        engine::Action action;
    };
    // Directions lie on the ground plane: up is +z, away from the camera, which looks north from
    // the south side. Each arrow also carries the look action that moves the camera the same way.
    const Arrow arrows[] = {{"ArrowLeft", "\u25C0", {-1, 0, 0}, engine::Action::LookLeft},
                            {"ArrowRight", "\u25B6", {1, 0, 0}, engine::Action::LookRight},
                            {"ArrowUp", "\u25B2", {0, 0, 1}, engine::Action::LookUp},
                            {"ArrowDown", "\u25BC", {0, 0, -1}, engine::Action::LookDown}};
    // The index is shared with parts.arrows, so the layout receives them as left, right, up, down.
    // No click listener is added here; the UICameraMoveArrow component does the moving.
    for (size_t i = 0; i < 4; ++i) {
        const Arrow& a = arrows[i];
        const float size = config::kEditorArrowSize;
        engine::Button& b = style::ToolButton(*preview, a.name, a.glyph, {0, 0}, {size, size});
        auto& move = b.gameObject().AddComponent<game::UICameraMoveArrow>();
        move.m_moveDirection = a.direction;
        move.m_moveSpeed = config::kEditorCameraMoveSpeed;
        move.m_step = config::kEditorCameraStep;
        move.m_holdDelay = config::kEditorCameraHoldDelay;
        move.m_action = a.action;
        parts.arrows[i] = &b.gameObject();
    }

    // The message window, above everything, the editor dimmed (and kept from the pointer) behind it.
    SceneObject* windowObject = &style::DimLayer(root, "MessageWindow").gameObject();
    SceneObject* messagePanel = style::SolidPanel(*windowObject, "MessagePanel", {0, 0}, {0, 0});
    // The layout gets the inner panel, not the dim layer around it, which is the object that
    // carries the window component.
    parts.messageWindow = messagePanel;
    engine::Text& message = style::ToolLabel(*messagePanel, "Message", "", {0, 0}, {0, 0}, style::ToolText::Label,
                                             engine::TextAnchor::UpperLeft);
    // The 70 at the bottom keeps the text clear of the button, which starts 18 above the edge and
    // is nominally 42 tall: its top is at 60, leaving a gap of 10.
    engine::RectOf(message.gameObject()).Stretch({26, 70}, {26, 22});
    parts.message = &message;
    auto& window = windowObject->AddComponent<game::UIMessageWindow>();
    engine::Button& close =
        style::Clicks(style::ToolButton(*messagePanel, "CloseButton", Text(Row::Ok), {0, 0}, {120, 42}));
    // Reads back the size the button was given and keeps it while the anchor moves to the bottom
    // middle of the panel, so any adjustment made by ToolButton is not lost.
    const Vec2 closeSize = engine::RectOf(close.gameObject()).SizeDelta();
    engine::RectOf(close.gameObject()).Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 18}, closeSize);
    auto& closer = close.gameObject().AddComponent<game::UICloseWindowButton>();
    // The target is the dim layer. Closing the panel alone would leave the editor dimmed and out
    // of the pointer's reach.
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
    loader.m_tileText = &tiles;
    loader.m_messageWindow = &window;
    loader.m_nodeConverter = &converter;
    auto& updater = canvasObject->AddComponent<game::UIUpdateButton>();
    updater.m_nodeConverter = &converter;
    auto& clearer = canvasObject->AddComponent<game::UIClearButton>();
    clearer.m_nodeManager = &grid;
    clearer.m_nodeConverter = &converter;
    auto& player = canvasObject->AddComponent<game::UIPlayButton>();
    player.m_nodeManager = &grid;
    player.m_nodeConverter = &converter;
    player.m_playLevel = config::kEditorPlayLevel;
    player.m_returnScene = config::kEditorPlayReturnScene;
    auto& back = canvasObject->AddComponent<game::UIBackButton>();
    back.m_nodeManager = &grid;
    back.m_nodeConverter = &converter;

    const Vec2 buttonSize(config::kEditorButtonMinWidth, config::kEditorButtonHeight);
    auto tool = [&](const char* name, const std::string& text) -> engine::Button& {
        return style::ToolButton(root, name, text, {0, 0}, buttonSize);
    };
    engine::Button& save = style::Clicks(tool("SaveButton", Text(Row::Save)));
    // Save calls the converter directly, whereas the other tools go through a small component of
    // their own that was given the converter above.
    save.onClick.AddListener(Bound(converter, [](game::UINodeConverter& c) { c.ConvertNodes(); }));
    engine::Button& overwrite = style::Clicks(tool("UpdateButton", Text(Row::Overwrite)));
    overwrite.onClick.AddListener(Bound(updater, [](game::UIUpdateButton& u) { u.OnClick(); }));
    engine::Button& load = style::Clicks(tool("LoadButton", Text(Row::Load)));
    load.onClick.AddListener(Bound(loader, [](game::UIFileLoadButton& l) { l.OnClick(); }));
    engine::Button& clear = style::Clicks(tool("ClearButton", Text(Row::Clear)));
    clear.onClick.AddListener(Bound(clearer, [](game::UIClearButton& c) { c.OnClick(); }));
    engine::Button& menuButton = tool("MenuButton", Text(Row::Menu)); // its own click sounds
    menuButton.onClick.AddListener(Bound(back, [](game::UIBackButton& b) { b.OnClick(); }));
    engine::Button& play = style::Clicks(tool("PlayButton", "\u25B6 " + Text(Row::Play)));
    play.onClick.AddListener(Bound(player, [](game::UIPlayButton& p) { p.OnClick(); }));
    // Two groups for the layout: work on map files, and leaving the editor. A new button has to
    // join one of them, or it stays at the corner where it was made.
    for (engine::Button* b : {&save, &overwrite, &load, &clear}) parts.fileTools.emplace_back(&b->gameObject());
    for (engine::Button* b : {&menuButton, &play}) parts.exitTools.emplace_back(&b->gameObject());

    // Each new preview is framed whole, and framed again when the layout changes the picture's shape.
    struct Framing {
        int columns = config::kEditorStartWidth, rows = config::kEditorStartHeight;
        float aspect = 1;
    };
    // Shared because the listeners run long after this function has returned. A new preview writes
    // the size and a new layout writes the aspect, and each frames with the other's latest value:
    // a 6 by 4 maze is framed again as 6 by 4 when the aspect goes from 1.5 to 0.8.
    auto framing = std::make_shared<Framing>();
    auto frame = Bound(camera, [framing](engine::Camera& c, int columns, int rows) {
        framing->columns = columns;
        framing->rows = rows;
        FramePreview(c, columns, rows, framing->aspect);
    });
    converter.onMapGenerated.AddListener(frame);
    loader.onMapGenerated.AddListener(frame);
    // Takes two ints only to match the event. Later previews call it again without effect, as
    // nothing here shows the text again.
    auto shown = [ref = Ref<SceneObject>(&previewEmpty.gameObject())](int, int) {
        if (SceneObject* o = ref.Get()) o->SetActive(false);
    };
    converter.onMapGenerated.AddListener(shown);
    loader.onMapGenerated.AddListener(shown);

    // The panel and the window end on top of the grid and the list.
    panelObject->transform().SetAsLastSibling();
    // The order of these calls counts: the panel ends last within the side column, the column last
    // in the root, and then the window goes above both. Moving the column after the window would
    // put the list over an open message.
    side->transform().SetAsLastSibling();
    windowObject->transform().SetAsLastSibling();

    auto& layout = canvasObject->AddComponent<editor::EditorLayout>();
    layout.parts = parts;
    // Set before Apply, so the first pass can already frame the camera for the picture's real
    // shape.
    layout.onPreviewShaped = Bound(camera, [framing](engine::Camera& c, float aspect) {
        framing->aspect = aspect;
        FramePreview(c, framing->columns, framing->rows, aspect);
    });
    // Applied at once, because until then the parts still have their zero rectangles. The canvas
    // was added at the top of this function, so the lookup finds it.
    layout.Apply(canvasObject->GetComponent<engine::Canvas>()->Size());
}

} // namespace scenes
