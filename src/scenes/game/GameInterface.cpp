#include "scenes/game/GameInterface.h"

#include "art/Palette.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/TagDefine.h"
#include "game/foundation/UIFader.h"
#include "game/gameflow/GameoverUI.h"
#include "game/gameflow/InGameUI.h"
#include "game/persistence/TableManager.h"
#include "scenes/config/Game.h"
#include "scenes/menus/TutorialSubtitle.h"

namespace scenes::game_scene {

using engine::RectOf;
using engine::SceneObject;
using engine::Vec2;
using Message = game::MessageDataTable::MessageType;

namespace {

std::string Text(Message type) { return game::TableManager::Instance()->MessageTable().GetMessage(type); }

engine::Text& Label(engine::World& w, SceneObject* parent, const char* name, std::string text, Vec2 pos, Vec2 size, int fontSize) {
    SceneObject* o = w.CreateObject(name, &parent->transform());
    RectOf(*o).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    auto& t = o->AddComponent<engine::Text>();
    t.SetText(std::move(text));
    t.fontSize = fontSize;
    t.color = art::palette::Sand;
    t.alignment = engine::TextAnchor::MiddleCenter;
    return t;
}

SceneObject* Canvas(engine::World& w, const char* name, engine::Transform* parent, int sortingOrder) {
    SceneObject* root = w.CreateObject(name, parent);
    root->AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    return root;
}

} // namespace

SceneObject* BuildInGameInterface(engine::World& w) {
    SceneObject* ui = Canvas(w, "InGameUI", nullptr, 0);
    ui->SetTag(game::TagDefine::IN_GAME_UI);
    auto& inGame = ui->AddComponent<game::InGameUI>();
    SceneObject* overlay = w.CreateObject("Overlay", &ui->transform());
    RectOf(*overlay).Stretch();
    inGame.m_pauseMenuParent = overlay;
    SceneObject* subtitles = w.CreateObject("Subtitles", &ui->transform());
    RectOf(*subtitles).Stretch();
    inGame.m_textParent = subtitles;
    menus::WireTutorialSubtitle(inGame);

    SceneObject* gauge = w.CreateObject("Gauge", &ui->transform());
    RectOf(*gauge).Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, config::kGaugeBottom}, config::kGaugeSize);
    gauge->AddComponent<engine::Image>().color = engine::Color(0, 0, 0, 0.55f);
    SceneObject* fillArea = w.CreateObject("Fill", &gauge->transform());
    RectOf(*fillArea).Stretch({3, 3}, {3, 3});
    fillArea->AddComponent<engine::Image>().color = art::palette::MenuGold;
    auto& slider = gauge->AddComponent<engine::Slider>();
    slider.fillRect = &RectOf(*fillArea);
    slider.SetInteractable(false);
    inGame.m_itemGauge = &slider;
    return ui;
}

engine::Prefab GameoverInterface() {
    return engine::Prefab("GameoverUI", [](engine::Transform* parent) {
        engine::World& w = engine::World::Current();
        SceneObject* root = Canvas(w, "GameoverUI", parent, 20);
        Label(w, root, "Message", Text(Message::Gameover), {0, 0}, {900, 200}, 96).color = art::palette::MenuGold;
        SceneObject* fade = w.CreateObject("Fader", &root->transform());
        RectOf(*fade).Stretch();
        fade->AddComponent<engine::Image>().color = engine::Color(0, 0, 0, 1);
        auto& fader = fade->AddComponent<game::UIFader>();
        fader.m_isFadeOnStart = false;
        auto& ui = root->AddComponent<game::GameoverUI>();
        ui.m_fader = &fader;
        ui.m_fadeDuration = config::kGameoverFadeSeconds;
        ui.m_waitDuration = config::kGameoverWaitSeconds;
        return root;
    });
}

} // namespace scenes::game_scene
