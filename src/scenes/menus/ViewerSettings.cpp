#include "scenes/menus/ViewerSettings.h"

#include "art/Palette.h"
#include "art/Props.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextMesh.h"
#include "engine/render/ViewPanel.h"
#include "game/foundation/TagDefine.h"
#include "game/gameflow/GazeEventButton.h"
#include "game/maze/RoomGeometry.h"
#include "game/menus/AccessibilityPage.h"
#include "game/menus/ViewerSettingsPage.h"
#include "scenes/config/Menus.h"
#include "scenes/config/ViewerSettings.h"
#include "scenes/menus/ViewerGazeButton.h"
#include "scenes/menus/ViewerMenuRoom.h"
#include "scenes/style/FitPanelToView.h"
#include "scenes/style/InView.h"
#include "scenes/style/Style.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <span>

namespace scenes::menus {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using engine::World;
using game::AccessibilityOptions;
using game::AccessibilityPage;
using Row = game::AccessibilityTextTable::Row;
namespace cfg = config;

namespace {

const std::string& T(Row row) { return game::AccessibilityTextTable::Text(row); }

// The room's button, on the wall to the viewer's left.
constexpr Vec3 kButtonAt{-cfg::kViewerMenuRadius, cfg::kViewerSettingsButtonHeight, 0};

// Lays `texts` out in `o` and gives the largest block; where a word is wider than the line, the
// text is set smaller until the widest of them fits (the way the waiting place's wall texts fit).
Vec2 FitLines(engine::TextLayoutOptions& o, const std::vector<std::string>& texts) {
    engine::GlyphSource* glyphs = engine::TextMesh::GetGlyphSource();
    if (!glyphs) return {0, 0};
    engine::Mesh scratch;
    Vec2 size{0, 0};
    for (int attempt = 0; attempt < 4; ++attempt) {
        size = {0, 0};
        for (const std::string& t : texts) size = glm::max(size, engine::LayoutText(*glyphs, t, o, scratch));
        if (size.x <= o.maxLineWidth * 1.001f) break;
        o.characterSize *= o.maxLineWidth / size.x;
    }
    return size;
}

// The page's rows, placed top-down from y = 0 in the panel's plane (x to the reader's right).
class Rows {
public:
    Rows(World& w, SceneObject& content) : m_w(w), m_content(content) {}

    float Bottom() const { return m_y; }
    const std::vector<engine::Collider*>& Targets() const { return m_targets; }
    static float Width() {
        return cfg::kViewerSettingsLabelWidth + cfg::kViewerSettingsRowGap +
               cfg::kViewerSettingsCellWidth * static_cast<float>(cfg::kViewerSettingsCells);
    }

    // A text of the page in the in-view style: wrapped at `width` (every one of `fitted` fits it)
    // and anchored at `at`.
    engine::TextMesh& Text(SceneObject& parent, const char* name, const std::string& text, float size, float width,
                           Vec3 at, engine::TextAnchor anchor, std::vector<std::string> fitted, Vec2& outSize) {
        engine::TextMesh& t = style::InViewText(m_w, parent, name, 48, size);
        engine::TextLayoutOptions o = t.Options();
        o.maxLineWidth = width;
        o.anchor = anchor;
        o.alignment = anchor == engine::TextAnchor::MiddleLeft ? engine::TextAlignment::Left : engine::TextAlignment::Center;
        fitted.push_back(text);
        std::string shown = text;
        outSize = FitLines(o, fitted);
        if (o.characterSize < t.Options().characterSize && shown.find('-') != std::string::npos) {
            // A compound too long for the line ("Untertitel-Hintergrund") breaks after its hyphen
            // rather than shrinking whole.
            for (size_t h = shown.find('-'); h != std::string::npos; h = shown.find('-', h + 2)) shown.insert(h + 1, "\n");
            o.characterSize = t.Options().characterSize;
            fitted.back() = shown;
            outSize = FitLines(o, fitted);
        }
        t.SetOptions(o);
        t.SetText(shown);
        t.transform().SetLocalPosition(at);
        return t;
    }

    void Title() {
        Vec2 size;
        engine::TextMesh& title = Text(m_content, "AccessibilityTitle", T(Row::Title), cfg::kViewerSettingsTitleSize, Width(),
                                       {Width() / 2, m_y, 0}, engine::TextAnchor::UpperCenter, {}, size);
        title.SetColor(art::palette::MenuGold);
        m_y -= size.y + cfg::kViewerSettingsRowGap;
    }

    // One cell of a row: a gaze button named `name` and its text below it. `fitted`: every text the
    // name may show. Acting when a look has filled it.
    struct Cell {
        const char* name;
        std::string text;
        std::vector<std::string> fitted;
        std::function<void()> act;
    };
    struct Made {
        game::GazeEventButton* button;
        engine::TextMesh* text;
    };

    // An option's name on the left, its cells to the right (from the first column, or at `column`).
    std::vector<Made> Option(std::optional<Row> label, const std::vector<Cell>& cells, int column = 0) {
        SceneObject* row = m_w.CreateObject("OptionRow", &m_content.transform());
        row->transform().SetLocalPosition({0, m_y, 0});
        // The cells' names first: the row is as tall as its tallest name (or the option's name) needs.
        const float cellText = cfg::kViewerSettingsCellWidth - cfg::kViewerSettingsCellGap * 2;
        const float disc = DiscSize();
        std::vector<Made> made;
        float namesHeight = 0;
        for (size_t i = 0; i < cells.size(); ++i) {
            const float x = cfg::kViewerSettingsLabelWidth + cfg::kViewerSettingsRowGap +
                            cfg::kViewerSettingsCellWidth * (static_cast<float>(column + static_cast<int>(i)) + 0.5f);
            // Below its button; a cell without one (a read-out) stands where the buttons do.
            const bool button = cells[i].name != nullptr;
            Vec2 size;
            engine::TextMesh& name = Text(*row, button ? "ChoiceName" : "Value", cells[i].text, cfg::kViewerSettingsChoiceSize, cellText,
                                          {x, button ? -disc - cfg::kViewerSettingsCellGap : -disc / 2, 0},
                                          button ? engine::TextAnchor::UpperCenter : engine::TextAnchor::MiddleCenter,
                                          cells[i].fitted, size);
            if (button) namesHeight = std::max(namesHeight, size.y);
            made.push_back({button ? &Button(*row, cells[i].name, {x, -disc / 2, -0.01f}, cells[i].act) : nullptr, &name});
        }
        // The names of a row at one size: the smallest any of them had to take to fit its cell.
        float smallest = 1e30f;
        for (const Made& m : made) smallest = std::min(smallest, m.text->Options().characterSize);
        for (const Made& m : made) {
            engine::TextLayoutOptions o = m.text->Options();
            o.characterSize = smallest;
            m.text->SetOptions(o);
        }
        const float cellsHeight = cells.empty() ? 0 : disc + cfg::kViewerSettingsCellGap + namesHeight;
        Vec2 labelSize{0, 0};
        if (label) {
            // Measured first at the row's top, then centred on the cells.
            engine::TextMesh& name = Text(*row, "OptionName", T(*label), cfg::kViewerSettingsLabelSize,
                                          cfg::kViewerSettingsLabelWidth, {0, 0, 0}, engine::TextAnchor::MiddleLeft, {},
                                          labelSize);
            name.transform().SetLocalPosition({0, -std::max(cellsHeight, labelSize.y) / 2, 0});
        }
        m_y -= std::max(cellsHeight, labelSize.y) + cfg::kViewerSettingsRowGap;
        return made;
    }

private:
    // A choice's gaze button grows with the text size, so its fill's figure keeps inside the ring.
    static float DiscSize() { return style::TextRoom(cfg::kViewerSettingsButtonSize); }

    game::GazeEventButton& Button(SceneObject& row, const char* name, Vec3 at, std::function<void()> act) {
        SceneObject* button = art::BuildGazeButton(m_w, &row.transform());
        button->SetName(name);
        button->transform().SetLocalPosition(at);
        button->transform().SetLocalScale(Vec3(DiscSize()));
        auto& collider = button->AddComponent<engine::SphereCollider>();
        collider.radius = 0.5f;
        collider.isTrigger = true;
        collider.SetEnabled(false); // until the page takes looks (ViewerSettingsPage)
        m_targets.push_back(&collider);
        // The fill's figure inside the ring, at its own size whatever the disc's.
        engine::TextMesh& percent = style::InViewText(m_w, *button, "Percent", 48, 0);
        engine::TextLayoutOptions o = percent.Options();
        o.characterSize = cfg::kViewerSettingsPercentSize / cfg::kViewerSettingsButtonSize; // the disc's scale has the text size
        percent.SetOptions(o);
        percent.transform().SetLocalPosition({0, 0, -0.05f});
        auto& gaze = button->AddComponent<game::GazeEventButton>();
        gaze.m_speed = cfg::kViewerSettingsGazeSpeed;
        gaze.m_targetObjectTag = game::TagDefine::CURSOR;
        gaze.m_onFilled.AddListener(std::move(act));
        return gaze;
    }

    World& m_w;
    SceneObject& m_content;
    std::vector<engine::Collider*> m_targets;
    float m_y = 0;
};

void RebuildRoom(engine::Ref<SceneObject> room);

// A choice of a group: kept, and where it is the text size the room is built again at the new size.
std::function<void()> Choose(const game::AccessibilityChoice& choice, engine::Ref<SceneObject> room) {
    return [&choice, room] {
        const game::TextSize before = AccessibilityPage::Current().textSize;
        AccessibilityPage::Change(choice.choose);
        if (AccessibilityPage::Current().textSize != before) RebuildRoom(room);
    };
}

void Group(Rows& rows, game::ViewerSettingsPage& page, Row label, std::span<const game::AccessibilityChoice> choices,
           engine::Ref<SceneObject> room) {
    std::vector<Rows::Cell> cells;
    for (const game::AccessibilityChoice& c : choices)
        cells.push_back({c.name, T(c.label), {game::ViewerSettingsPage::MarkedName(T(c.label))}, Choose(c, room)});
    const std::vector<Rows::Made> made = rows.Option(label, cells);
    for (size_t i = 0; i < choices.size(); ++i)
        page.m_choices.push_back({&choices[i], made[i].button, made[i].button->gameObject().GetComponent<engine::Collider>(),
                                  made[i].text, T(choices[i].label)});
}

void Toggle(Rows& rows, game::ViewerSettingsPage& page, const game::AccessibilitySwitch& option) {
    auto flip = [field = option.field] { AccessibilityPage::Change([field](AccessibilityOptions& o) { o.*field = !(o.*field); }); };
    const auto made = rows.Option(option.label, {{option.name, game::SwitchText(true), {game::SwitchText(false)}, flip}});
    page.m_switches.push_back({&option, made.front().text});
}

void HoldToPause(Rows& rows, game::ViewerSettingsPage& page) {
    auto step = [](float by) {
        return [by] {
            AccessibilityPage::Change([by](AccessibilityOptions& o) { o.holdToPause = game::SteppedHoldToPause(o.holdToPause, by); });
        };
    };
    const auto made = rows.Option(Row::HoldToPause, {{"HoldToPauseLess", "\u2212", {}, step(-cfg::kViewerSettingsHoldStep)},
                                                     {nullptr, game::HoldToPauseText(AccessibilityPage::Current().holdToPause),
                                                      {game::HoldToPauseText(AccessibilityOptions::MAX_HOLD_TO_PAUSE)}, {}},
                                                     {"HoldToPauseMore", "+", {}, step(cfg::kViewerSettingsHoldStep)}});
    page.m_holdToPauseValue = made[1].text;
}

// The room's own gaze buttons (the levels', Progress, this page's): away while the page is open, so a
// look through the page reaches nothing behind it.
std::vector<engine::Ref<SceneObject>> HideRoomButtons(SceneObject& room) {
    std::vector<engine::Ref<SceneObject>> hidden;
    for (const auto& child : room.Children())
        if (child->ActiveSelf() && child->GetComponentInChildren<game::StairCursor>()) {
            child->SetActive(false);
            hidden.push_back(child.get());
        }
    return hidden;
}

void RebuildRoom(engine::Ref<SceneObject> room) {
    if (!room) return;
    World& w = World::Current();
    engine::Transform* parent = room->transform().Parent();
    SceneObject* fresh = w.Instantiate(ViewerMenuTemplate(), parent);
    if (!fresh) return;
    fresh->transform().SetLocalPosition(room->transform().LocalPosition());
    fresh->transform().SetLocalRotation(room->transform().LocalRotation());
    fresh->transform().SetLocalScale(room->transform().LocalScale());
    w.Destroy(room.Get());
    OpenViewerSettings(*fresh);
}

} // namespace

void AddViewerSettingsButton(World& w, SceneObject& room) {
    game::GazeEventButton& gaze =
        RoomGazeButton(w, room, "AccessibilityStair", "AccessibilityButton", "AccessibilityName", T(Row::Title), kButtonAt,
                       RoomInk::Floating); // over the dark doorway
    engine::Ref<SceneObject> roomRef = &room;
    gaze.m_onFilled.AddListener([roomRef] {
        if (roomRef) OpenViewerSettings(*roomRef);
    });
}

SceneObject* OpenViewerSettings(SceneObject& room) {
    World& w = World::Current();
    // In the button's direction from the eye, its middle at eye height, facing the eye.
    const Vec3 eye{0, game::room::kEyeHeight, 0};
    const Vec3 towards = glm::normalize(Vec3(kButtonAt.x, 0, kButtonAt.z));
    const Vec3 at = eye + towards * cfg::kViewerSettingsDistance;
    SceneObject* panel = w.CreateObject("ViewerSettings", &room.transform());
    panel->AddComponent<engine::ViewPanel>();
    auto& page = panel->AddComponent<game::ViewerSettingsPage>();
    page.m_colour = art::palette::PaleText;
    page.m_chosenColour = art::palette::MenuGold;
    page.m_hidden = HideRoomButtons(room);
    page.m_freshLookDegrees = cfg::kViewerSettingsFreshLookDegrees;

    SceneObject* content = w.CreateObject("Rows", &panel->transform());
    Rows rows(w, *content);
    rows.Title();
    engine::Ref<SceneObject> roomRef = &room;
    Group(rows, page, Row::TextSize, game::TextSizeChoices(), roomRef);
    Toggle(rows, page, game::SubtitlesSwitch());
    Group(rows, page, Row::SubtitleBackground, game::SubtitleBackgroundChoices(), roomRef);
    Toggle(rows, page, game::ReduceMotionSwitch());
    HoldToPause(rows, page);
    engine::Ref<game::ViewerSettingsPage> pageRef = &page;
    rows.Option(std::nullopt, {{"AccessibilityBack", T(Row::Back), {}, [pageRef] {
                                if (pageRef) pageRef->Close();
                            }}},
                1);

    for (engine::Collider* target : rows.Targets())
        if (std::none_of(page.m_choices.begin(), page.m_choices.end(), [&](const auto& c) { return c.target.Get() == target; }))
            page.m_otherTargets.push_back(target);

    // The rows centred on the panel's middle, on a night plate with its margin around them.
    const float height = -rows.Bottom() - cfg::kViewerSettingsRowGap;
    content->transform().SetLocalPosition({-Rows::Width() / 2, height / 2, 0});
    const Vec2 plate = Vec2(Rows::Width(), height) + Vec2(2 * cfg::kViewerSettingsMargin);
    panel->transform().SetLocalPosition(at);
    panel->transform().LookAt(room.transform().Position() + at + towards);
    style::InViewPanel(w, *panel, plate, cfg::kViewerSettingsPlateDepth);
    panel->AddComponent<style::FitPanelToView>().m_size = plate;
    return panel;
}

} // namespace scenes::menus
