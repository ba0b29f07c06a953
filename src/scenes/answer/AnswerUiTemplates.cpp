// The answer interface: subtitles, countdown, the camera image, the level-clear window, the
// treasure and the time-trial score.
#include "art/Palette.h"
#include "art/TreasurePictures.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/ColorDefine.h"
#include "game/foundation/UIFader.h"
#include "game/gameflow/AnswerButton.h"
#include "game/gameflow/AnswerMenu.h"
#include "game/gameflow/Subtitle.h"
#include "game/gameflow/UIAdventurerCameraImage.h"
#include "game/gameflow/UICountUpText.h"
#include "game/gameflow/UILevelClearWindow.h"
#include "game/gameflow/UIResultScoreText.h"
#include "game/gameflow/UITreasureIcon.h"
#include "game/menus/UIImageEntryAnimation.h"
#include "game/menus/UITextEntryAnimation.h"
#include "game/persistence/UIMessageText.h"
#include "scenes/answer/AnswerTemplates.h"
#include "scenes/config/Answer.h"
#include "scenes/config/Menus.h"
#include "scenes/walk/WalkResultPanel.h"

namespace scenes::answer {

namespace {

using engine::Color;
using engine::RectOf;
using engine::SceneObject;
using engine::Transform;
using engine::Vec2;
using Message = game::MessageDataTable::MessageType;

engine::World& W() { return engine::World::Current(); }

const Color kInkShadow{0.02f, 0.02f, 0.05f, 0.85f};

SceneObject* Element(const char* name, SceneObject* parent, Vec2 anchor, Vec2 position, Vec2 size) {
    SceneObject* o = W().CreateObject(name, &parent->transform());
    RectOf(*o).Set(anchor, anchor, {0.5f, 0.5f}, position, size);
    return o;
}

engine::Text& AddText(SceneObject* o, int fontSize, Color colour, engine::TextAnchor alignment) {
    auto& t = o->AddComponent<engine::Text>();
    t.fontSize = fontSize;
    t.color = colour;
    t.alignment = alignment;
    auto& outline = o->AddComponent<engine::Outline>();
    outline.effectColor = kInkShadow;
    outline.effectDistance = {2, -2};
    return t;
}

// A text of the message table, in the chosen language.
SceneObject* MessageText(const char* name, SceneObject* parent, Message row, int fontSize, Color colour) {
    SceneObject* o = W().CreateObject(name, &parent->transform());
    RectOf(*o).Stretch();
    AddText(o, fontSize, colour, engine::TextAnchor::MiddleCenter);
    o->AddComponent<game::UIMessageText>().m_messageType = row;
    return o;
}

// A sand-coloured button with a gold rim and a label from the message table.
engine::Button& MakeButton(const char* name, SceneObject* parent, Vec2 anchor, Vec2 position, Vec2 size, Message label) {
    SceneObject* rim = Element(name, parent, anchor, position, size);
    rim->AddComponent<engine::Image>().color = art::palette::MenuGold;
    auto& button = rim->AddComponent<engine::Button>();
    SceneObject* face = W().CreateObject("Face", &rim->transform());
    RectOf(*face).Stretch({4, 4}, {4, 4});
    auto& faceImage = face->AddComponent<engine::Image>();
    faceImage.color = Color(0.16f, 0.12f, 0.10f, 0.92f);
    faceImage.raycastTarget = false;
    MessageText("Label", face, label, config::kAnswerButtonFontSize, art::palette::Sand);
    return button;
}

game::UITextEntryAnimation& FadeIn(SceneObject* o) {
    auto& a = o->AddComponent<game::UITextEntryAnimation>();
    a.m_isMove = false;
    a.m_isOnStart = true;
    a.m_isChangeChildColour = true;
    return a;
}

} // namespace

engine::Prefab LevelClearWindowTemplate() {
    return engine::Prefab("LevelClearWindow", [](Transform* parent) {
        SceneObject* root = W().CreateObject("LevelClearWindow", parent);
        RectOf(*root).Stretch();
        auto& window = root->AddComponent<game::UILevelClearWindow>();
        // The panel grows in and shrinks away on an answer, then the window goes.
        SceneObject* panel = Element("Panel", root, {0.5f, 0.5f}, {0, 40}, config::kLevelClearWindowSize);
        panel->AddComponent<engine::Image>().color = art::palette::MenuGold;
        auto& entry = panel->AddComponent<game::UIImageEntryAnimation>();
        entry.m_isMove = false;
        entry.m_isScale = true;
        entry.m_isOnStart = true;
        entry.m_location = {0, 0};
        entry.m_duration = config::kWindowEntrySeconds;
        entry.m_easyType = engine::EaseType::EaseOutCubic;
        entry.m_destroyTarget = root;
        SceneObject* inner = W().CreateObject("Inner", &panel->transform());
        RectOf(*inner).Stretch({6, 6}, {6, 6});
        inner->AddComponent<engine::Image>().color = Color(0.05f, 0.07f, 0.16f, 0.96f);
        SceneObject* question = W().CreateObject("Question", &inner->transform());
        RectOf(*question).Stretch({30, 140}, {30, 30});
        AddText(question, config::kLevelClearQuestionFontSize, art::palette::Sand, engine::TextAnchor::MiddleCenter);
        question->AddComponent<game::UIMessageText>().m_messageType = Message::LevelCompleted;
        engine::Button& yes = MakeButton("YesButton", inner, {0.5f, 0}, {-170, 80}, config::kAnswerButtonSize, Message::Yes);
        engine::Button& no = MakeButton("NoButton", inner, {0.5f, 0}, {170, 80}, config::kAnswerButtonSize, Message::No);
        // Not before the window has opened: the window lets them answer then.
        yes.SetInteractable(false);
        no.SetInteractable(false);
        game::UILevelClearWindow* w = &window;
        yes.onClick.AddListener([w] { w->OnSelected(true); });
        no.onClick.AddListener([w] { w->OnSelected(false); });
        walk::ShowWalkResult(window, *inner, *question, yes, no); // a walked route: its result instead
        return root;
    });
}

engine::Prefab TreasureTemplate() {
    return engine::Prefab("Treasure", [](Transform* parent) {
        SceneObject* root = W().CreateObject("Treasure", parent);
        RectOf(*root).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, config::kTreasureSize);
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
        picture->AddComponent<engine::RawImage>().raycastTarget = false;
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
        SceneObject* content = W().CreateObject("Content", &root->transform());
        RectOf(*content).Stretch();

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

        const Vec2 size = config::kCameraImageSize;
        const float m = config::kCameraImageMargin;
        // In the top-right corner: on a flat screen that is the strip right of the map's view, in
        // the viewer each eye's own corner.
        SceneObject* image = Element("CameraImage", content, {1, 1}, {-(m + size.x / 2), -(m + size.y / 2)}, size);
        auto& raw = image->AddComponent<engine::RawImage>();
        raw.SetNativeTexture(cameraImage);
        raw.color = game::ColorDefine::TRANSPARENT_WHITE;
        raw.raycastTarget = false;
        menu.m_cameraImage = &image->AddComponent<game::UIAdventurerCameraImage>();

        SceneObject* subtitle = W().CreateObject("Subtitle", &content->transform());
        RectOf(*subtitle).Set({0, 0}, {1, 0}, {0.5f, 0}, {0, config::kSubtitleBottom}, {-160, 140});
        AddText(subtitle, config::kSubtitleFontSize, Color(1, 1, 1, 1), engine::TextAnchor::LowerCenter);
        menu.m_subtitle = &subtitle->AddComponent<game::Subtitle>();

        SceneObject* countdown = Element("Countdown", content, {0.5f, 0.5f}, {0, 0}, {400, 300});
        menu.m_countdown = &AddText(countdown, config::kCountdownFontSize, art::palette::MenuGold, engine::TextAnchor::MiddleCenter);

        engine::Button& replay = MakeButton("AnswerButton", content, {0, 0}, {40 + config::kAnswerButtonSize.x / 2, 60},
                                            config::kAnswerButtonSize, Message::WatchAgain);
        auto& answerButton = replay.gameObject().AddComponent<game::AnswerButton>();
        replay.onClick.AddListener(engine::WhileAlive(answerButton, [&answerButton] { answerButton.OnClick(); }));
        menu.m_answerButton = &answerButton;
        engine::Button& leave = MakeButton("ReturnButton", content, {1, 0}, {-40 - config::kAnswerButtonSize.x / 2, 60},
                                           config::kAnswerButtonSize, Message::ToMenu);
        leave.onClick.AddListener(engine::WhileAlive(menu, [&menu] { menu.ReturnFromLevel(); }));
        menu.m_returnButton = &leave;
        // Shown when the route may be watched again.
        replay.gameObject().SetActive(false);
        leave.gameObject().SetActive(false);
        return root;
    });
}

} // namespace scenes::answer
