// The answer interface: the dock beside the map (camera image, legend, and the slot where the
// countdown, the level-clear window and the after-answer buttons appear in turn), the subtitle band
// under the map, the treasure and the time-trial score. Every part takes its look from the style.
#include "art/Palette.h"
#include "art/TreasurePictures.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/ColorDefine.h"
#include "game/foundation/UIFader.h"
#include "game/gameflow/AnswerButton.h"
#include "game/gameflow/AnswerMenu.h"
#include "game/gameflow/CameraLocationSetter.h"
#include "game/gameflow/GameStateManager.h"
#include "game/gameflow/LevelResultText.h"
#include "game/gameflow/Subtitle.h"
#include "game/gameflow/UIAdventurerCameraImage.h"
#include "game/gameflow/UICountUpText.h"
#include "game/gameflow/UILevelClearWindow.h"
#include "game/gameflow/UIResultScoreText.h"
#include "game/gameflow/UITreasureIcon.h"
#include "game/menus/UIImageEntryAnimation.h"
#include "game/menus/UITextEntryAnimation.h"
#include "game/persistence/GameData.h"
#include "game/persistence/TableManager.h"
#include "game/persistence/UIMessageText.h"
#include "scenes/answer/AnswerLayout.h"
#include "scenes/answer/AnswerTemplates.h"
#include "scenes/config/Answer.h"
#include "scenes/config/Menus.h"
#include "scenes/style/ShrinkToFit.h"
#include "scenes/style/Style.h"
#include "scenes/walk/WalkResultPanel.h"

namespace scenes::answer {

namespace {

using engine::Color;
using engine::RectOf;
using engine::SceneObject;
using engine::Transform;
using engine::Vec2;
using Message = game::MessageDataTable::MessageType;
using style::TextRole;

engine::World& W() { return engine::World::Current(); }

// The level-clear window's result lines: the level and mode, then what was achieved.
constexpr float kHeadingLine = 42;
constexpr float kResultHeight = 74;

std::string Text(Message row) { return game::TableManager::Instance()->MessageTable().GetMessage(row); }

SceneObject* Element(const char* name, SceneObject* parent, Vec2 anchor, Vec2 position, Vec2 size) {
    SceneObject* o = W().CreateObject(name, &parent->transform());
    RectOf(*o).Set(anchor, anchor, {0.5f, 0.5f}, position, size);
    return o;
}

// A text over the 3D view or the dark screen: the role's look with its outline, at `fontSize`.
engine::Text& AddText(SceneObject* o, int fontSize, Color colour, engine::TextAnchor alignment) {
    auto& t = o->AddComponent<engine::Text>();
    style::Styled(t, TextRole::InView);
    style::SetTextSize(t, fontSize);
    t.color = colour;
    t.alignment = alignment;
    return t;
}

// A sand button with a label from the message table, filling the width of its parent at `top`
// units below the parent's top edge (a negative `top` counts from the bottom edge).
engine::Button& RowButton(SceneObject& parent, const char* name, float top, Message label) {
    engine::Button& b = style::SandButton(parent, name, {0, 0}, {0, 0});
    const float h = config::kAnswerButtonHeight;
    if (top >= 0)
        RectOf(b.gameObject()).Set({0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {0, h});
    else
        RectOf(b.gameObject()).Set({0, 0}, {1, 0}, {0.5f, 0}, {0, -top - h}, {0, h});
    style::ButtonLabel(b, Text(label), style::FontSize(TextRole::Button));
    return b;
}

game::UITextEntryAnimation& FadeIn(SceneObject* o) {
    auto& a = o->AddComponent<game::UITextEntryAnimation>();
    a.m_isMove = false;
    a.m_isOnStart = true;
    a.m_isChangeChildColour = true;
    return a;
}

// What the level-clear window reports above its question.
game::LevelResultText CurrentResult() {
    const game::LocalData* local = game::GameData::CurrentLocalData();
    if (!local) return {};
    const game::CameraLocationSetter* rig = game::CameraLocationSetter::Find();
    game::TableManager& tables = *game::TableManager::Instance();
    return game::DescribeLevelResult(*local, rig ? rig->UsedLocationCount() : 0, game::GameStateManager::RemainingViewingTime(),
                                     tables.AnswerText(), tables.MessageTable());
}

} // namespace

engine::Prefab LevelClearWindowTemplate() {
    return engine::Prefab("LevelClearWindow", [](Transform* parent) {
        // It fills the dock's slot beside the map, so the whole route stays in view.
        SceneObject* root = W().CreateObject("LevelClearWindow", parent);
        RectOf(*root).Stretch();
        auto& window = root->AddComponent<game::UILevelClearWindow>();
        // The panel grows in and shrinks away on an answer, then the window goes.
        engine::Image& panelImage = style::NightPanel(*root, "Panel", {0, 0}, {0, 0});
        SceneObject* panel = &panelImage.gameObject();
        RectOf(*panel).Stretch();
        auto& entry = panel->AddComponent<game::UIImageEntryAnimation>();
        entry.m_isMove = false;
        entry.m_isScale = true;
        entry.m_isOnStart = true;
        entry.m_location = {0, 0};
        entry.m_duration = config::kWindowEntrySeconds;
        entry.m_easyType = engine::EaseType::EaseOutCubic;
        entry.m_destroyTarget = root;
        const float pad = config::kWindowPadding;
        // From the top: the result (which level, what was achieved), the question, the answers. A
        // further report on the route goes into "Result" below the two lines.
        const game::LevelResultText result = CurrentResult();
        SceneObject* report = W().CreateObject("Result", &panel->transform());
        RectOf(*report).Set({0, 1}, {1, 1}, {0.5f, 1}, {0, -pad}, {-2 * pad, kResultHeight});
        engine::Text& heading = style::StyledLabel(*report, "Heading", result.heading, {0, 0}, {0, 0}, TextRole::Body);
        RectOf(heading.gameObject()).Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kHeadingLine});
        heading.color = art::palette::MenuGold;
        heading.gameObject().AddComponent<style::ShrinkToFit>().m_oneLine = true;
        engine::Text& detail = style::StyledLabel(*report, "Detail", result.detail, {0, 0}, {0, 0}, TextRole::Caption);
        RectOf(detail.gameObject()).Set({0, 1}, {1, 1}, {0.5f, 1}, {0, -kHeadingLine}, {0, kResultHeight - kHeadingLine});
        detail.gameObject().AddComponent<style::ShrinkToFit>().m_oneLine = true;
        engine::Text& question = style::StyledLabel(*panel, "Question", Text(Message::LevelCompleted), {0, 0}, {0, 0}, TextRole::Body);
        RectOf(question.gameObject()).Stretch({pad, 2 * pad + config::kAnswerButtonHeight}, {pad, 1.5f * pad + kResultHeight});
        question.gameObject().AddComponent<style::ShrinkToFit>();
        // Yes and No side by side.
        SceneObject* answers = W().CreateObject("Answers", &panel->transform());
        RectOf(*answers).Set({0, 0}, {1, 0}, {0.5f, 0}, {0, pad}, {-2 * pad, config::kAnswerButtonHeight});
        SceneObject* left = W().CreateObject("YesSide", &answers->transform());
        RectOf(*left).Set({0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {-pad / 4, 0}, {-pad / 2, 0});
        SceneObject* right = W().CreateObject("NoSide", &answers->transform());
        RectOf(*right).Set({0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {pad / 4, 0}, {-pad / 2, 0});
        engine::Button& yes = RowButton(*left, "YesButton", 0, Message::Yes);
        engine::Button& no = RowButton(*right, "NoButton", 0, Message::No);
        // Not before the window has opened: the window lets them answer then.
        yes.SetInteractable(false);
        no.SetInteractable(false);
        game::UILevelClearWindow* w = &window;
        yes.onClick.AddListener([w] { w->OnSelected(true); });
        no.onClick.AddListener([w] { w->OnSelected(false); });
        walk::ShowWalkResult(window, question, *answers, yes, no); // a walked route: its result instead
        // Keys and pad: the focus starts on Yes (or the walk's Continue), the look keys move it,
        // confirm presses; back answers No, or continues after a walk.
        auto& navigator = root->AddComponent<engine::FocusNavigator>();
        navigator.frameColor = art::palette::FocusFrame;
        engine::Button* walked = nullptr;
        for (engine::Button* b : answers->GetComponentsInChildren<engine::Button>())
            if (b->gameObject().Name() == "ContinueButton") walked = b;
        navigator.firstSelected = walked ? walked : &yes;
        navigator.backControl = walked ? walked : &no;
        return root;
    });
}

engine::Prefab TreasureTemplate() {
    return engine::Prefab("Treasure", [](Transform* parent) {
        SceneObject* root = W().CreateObject("Treasure", parent);
        RectOf(*root).Set(config::kTreasureAnchor, config::kTreasureAnchor, {0.5f, 0.5f}, {0, 0}, config::kTreasureSize);
        auto& icon = root->AddComponent<game::UITreasureIcon>();
        for (auto kind : {art::TreasureKind::Normal, art::TreasureKind::Time, art::TreasureKind::Reverse})
            icon.m_images.push_back(art::TreasurePicture(kind));
        auto& entry = root->AddComponent<game::UIImageEntryAnimation>();
        entry.m_isMove = false;
        entry.m_isScale = true;
        entry.m_isOnStart = true;
        entry.m_location = {0.2f, 0.2f};
        entry.m_duration = config::kTreasureEntrySeconds;
        entry.m_easyType = engine::EaseType::EaseOutBounce;
        SceneObject* picture = W().CreateObject("Picture", &root->transform());
        RectOf(*picture).Stretch();
        icon.m_image = &picture->AddComponent<engine::RawImage>();
        icon.m_image->raycastTarget = false;
        return root;
    });
}

engine::Prefab ResultScoreTemplate() {
    return engine::Prefab("ResultScore", [](Transform* parent) {
        SceneObject* root = W().CreateObject("ResultScore", parent);
        RectOf(*root).Stretch();
        auto& result = root->AddComponent<game::UIResultScoreText>();
        auto line = [&](const char* name, Message label, float y, engine::Ref<game::UITextEntryAnimation>& rootField,
                        engine::Ref<game::UICountUpText>& counterField) {
            // The label ends just right of the centre line; the number follows it.
            SceneObject* row = W().CreateObject(name, &root->transform());
            RectOf(*row).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0.5f}, {20, y}, {450, 70});
            AddText(row, config::kResultFontSize, art::palette::Sand, engine::TextAnchor::MiddleRight);
            row->AddComponent<game::UIMessageText>().m_messageType = label;
            rootField = &FadeIn(row);
            SceneObject* value = W().CreateObject("Value", &row->transform());
            RectOf(*value).Set({1, 0}, {1, 1}, {0, 0.5f}, {10, 0}, {300, 0});
            AddText(value, config::kResultFontSize, art::palette::MenuGold, engine::TextAnchor::MiddleLeft);
            auto& counter = value->AddComponent<game::UICountUpText>();
            counter.m_durationFrames = config::kCountUpFrames;
            counterField = &counter;
            return &counter;
        };
        line("RemainingTime", Message::RemainingSeconds, -170, result.m_timeTextRoot, result.m_remainingTimeText);
        game::UICountUpText* score = line("Score", Message::Score, -240, result.m_scoreTextRoot, result.m_scoreText);
        game::UIResultScoreText* r = &result;
        score->m_onCountupEndEvent.AddListener([r] { r->OnScoreEnd(); });
        return root;
    });
}

engine::Prefab AnswerMenuTemplate(std::shared_ptr<engine::RenderTexture> cameraImage) {
    return engine::Prefab("AnswerMenu", [cameraImage](Transform* parent) {
        SceneObject* root = W().CreateObject("AnswerMenu", parent);
        root->AddComponent<engine::Canvas>().sortingOrder = config::kAnswerCanvasOrder;
        auto& menu = root->AddComponent<game::AnswerMenu>();
        menu.m_returnScene = config::kAnswerReturnScene;
        menu.m_levelCompleteWindowTemplate = LevelClearWindowTemplate();
        menu.m_treasureTemplate = TreasureTemplate();
        menu.m_resultScoreTemplate = ResultScoreTemplate();
        auto& layout = root->AddComponent<AnswerLayout>();
        SceneObject* content = W().CreateObject("Content", &root->transform());
        RectOf(*content).Stretch();
        menu.m_content = content;

        // The darkening behind the treasure comes first, so everything else is drawn over it.
        SceneObject* background = W().CreateObject("TreasureBackground", &content->transform());
        RectOf(*background).Stretch();
        auto& bgImage = background->AddComponent<engine::Image>();
        bgImage.color = game::ColorDefine::TRANSPARENT_BLACK;
        bgImage.raycastTarget = false;
        auto& bgFader = background->AddComponent<game::UIFader>();
        bgFader.m_isFadeOnStart = false;
        bgFader.m_fadeDuration = game::GameDefine::FADE_DURATION;
        menu.m_treasureBackground = &bgFader;

        // The parts the layout places (at first at the reference size; the layout moves them to
        // the window's before the first frame is drawn).
        SceneObject* legend = BuildMapLegend(*content);
        layout.m_legend = legend;

        style::SubtitleLine subtitle = style::SubtitleStrip(*content, "SubtitleBand", 0, {600, 80});
        menu.m_subtitle = &subtitle.text.gameObject().AddComponent<game::Subtitle>();
        layout.m_subtitleBand = &subtitle.band.gameObject();
        layout.m_subtitle = &subtitle.text.gameObject();

        SceneObject* slot = Element("Slot", content, {0, 0}, {0, 0}, {300, 300});
        layout.m_slot = slot;
        menu.m_windowParent = slot;
        SceneObject* countdown = W().CreateObject("Countdown", &slot->transform());
        RectOf(*countdown).Stretch();
        menu.m_countdown = &AddText(countdown, config::kCountdownFontSize, art::palette::MenuGold, engine::TextAnchor::MiddleCenter);

        // After the answer: watch the route again, or leave; one above the other in the slot. Keys and
        // pad reach them too (shown with them): the focus starts on leaving, back leaves.
        SceneObject* row = Element("AfterAnswer", slot, {0, 0}, {0, 0}, {0, 0});
        RectOf(*row).Stretch();
        menu.m_buttonRow = row;
        engine::Button& replay = RowButton(*row, "AnswerButton", config::kWindowPadding, Message::WatchAgain);
        auto& answerButton = replay.gameObject().AddComponent<game::AnswerButton>();
        replay.onClick.AddListener(engine::WhileAlive(answerButton, [&answerButton] { answerButton.OnClick(); }));
        menu.m_answerButton = &answerButton;
        engine::Button& leave = RowButton(*row, "ReturnButton", 2 * config::kWindowPadding + config::kAnswerButtonHeight, Message::ToMenu);
        leave.onClick.AddListener(engine::WhileAlive(menu, [&menu] { menu.ReturnFromLevel(); }));
        menu.m_returnButton = &leave;
        auto& navigator = row->AddComponent<engine::FocusNavigator>();
        navigator.frameColor = art::palette::FocusFrame;
        navigator.firstSelected = &leave;
        navigator.backControl = &leave;
        row->SetActive(false);
        // Shown when the route may be watched again.
        replay.gameObject().SetActive(false);
        leave.gameObject().SetActive(false);

        // Last, so that it grows over everything when the player answers yes.
        SceneObject* image = Element("CameraImage", content, {0, 0}, {0, 0}, {352, 198});
        auto& raw = image->AddComponent<engine::RawImage>();
        raw.SetNativeTexture(cameraImage);
        raw.color = game::ColorDefine::TRANSPARENT_WHITE;
        raw.raycastTarget = false;
        menu.m_cameraImage = &image->AddComponent<game::UIAdventurerCameraImage>();
        layout.m_cameraImage = image;
        return root;
    });
}

} // namespace scenes::answer
