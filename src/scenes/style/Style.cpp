#include "scenes/style/Style.h"

#include "art/MenuArt.h"
#include "art/Palette.h"
#include "engine/core/World.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/TagDefine.h"
#include "game/foundation/UIFader.h"
#include "game/persistence/SoundManager.h"
#include "game/persistence/UIMainMenuText.h"
#include "game/persistence/UIMessageText.h"
#include "scenes/config/Menus.h"
#include "scenes/config/Style.h"

namespace scenes::style {

using namespace config::style;

namespace {

// While the fader shows (a fade runs or the screen is black) it takes the pointer, so nothing under
// it is pressed; once clear it lets every press through.
class BlockWhileShown : public engine::Component {
protected:
    void LateUpdate() override {
        if (auto* img = gameObject().GetComponent<engine::Image>())
            img->raycastTarget = img->color.a > 0.001f;
    }
};

// The band under a subtitle is as visible as the subtitle, so it shows only while a line does.
class BandFollowsText : public engine::Component {
public:
    engine::Ref<engine::Text> m_text;

protected:
    void LateUpdate() override {
        auto* band = gameObject().GetComponent<engine::Image>();
        if (band && m_text) band->color.a = m_text->color.a * kSubtitleBandAlpha;
    }
};

} // namespace

int FontSize(TextRole role) {
    switch (role) {
    case TextRole::Title: return kTitleFontSize;
    case TextRole::Heading: return kHeadingFontSize;
    case TextRole::Body: return kBodyFontSize;
    case TextRole::Button: return kButtonFontSize;
    case TextRole::Caption: return kCaptionFontSize;
    case TextRole::Subtitle: return kSubtitleFontSize;
    case TextRole::InView: return kInViewFontSize;
    }
    return kBodyFontSize;
}

engine::Color TextColour(TextRole role) {
    switch (role) {
    case TextRole::Title: return art::palette::MenuGold;
    case TextRole::Button: return art::palette::MenuInk;
    case TextRole::Subtitle: return engine::Color{1, 1, 1, 1};
    default: return art::palette::PaleText;
    }
}

engine::Text& Styled(engine::Text& text, TextRole role) {
    text.fontSize = FontSize(role);
    text.color = TextColour(role);
    if (role == TextRole::Subtitle || role == TextRole::InView || role == TextRole::Title) {
        auto* outline = text.gameObject().GetComponent<engine::Outline>();
        if (!outline) outline = &text.gameObject().AddComponent<engine::Outline>();
        outline->effectColor = kOutlineColour;
        outline->effectDistance = kOutlineOffset;
    }
    return text;
}

engine::SceneObject* Box(engine::SceneObject& parent, const char* name, Vec2 pos, Vec2 size) {
    engine::SceneObject* o = engine::World::Current().CreateObject(name, &parent.transform());
    engine::RectOf(*o).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    return o;
}

engine::SceneObject* Fill(engine::SceneObject& parent, const char* name) {
    engine::SceneObject* o = engine::World::Current().CreateObject(name, &parent.transform());
    engine::RectOf(*o).Stretch();
    return o;
}

engine::Image& Picture(engine::SceneObject& parent, const char* name, Vec2 pos, Vec2 size) {
    auto& img = Box(parent, name, pos, size)->AddComponent<engine::Image>();
    img.raycastTarget = false;
    return img;
}

engine::Text& Label(engine::SceneObject& parent, const char* name, const std::string& text, Vec2 pos,
                    Vec2 size, int fontSize, const engine::Color& colour, engine::TextAnchor align) {
    auto& t = Box(parent, name, pos, size)->AddComponent<engine::Text>();
    t.SetText(text);
    t.fontSize = fontSize;
    t.color = colour;
    t.alignment = align;
    t.wrap = true;
    return t;
}

engine::Text& MenuText(engine::SceneObject& parent, const char* name, game::MenuTextTable::MessageType row,
                       Vec2 pos, Vec2 size, int fontSize, const engine::Color& colour) {
    engine::Text& t = Label(parent, name, "", pos, size, fontSize, colour);
    t.gameObject().SetTag(game::TagDefine::UI_MESSAGE_TEXT);
    t.gameObject().AddComponent<game::UIMainMenuText>().m_messageType = row;
    return t;
}

engine::Text& MessageText(engine::SceneObject& parent, const char* name,
                          game::MessageDataTable::MessageType row, Vec2 pos, Vec2 size, int fontSize,
                          const engine::Color& colour) {
    engine::Text& t = Label(parent, name, "", pos, size, fontSize, colour);
    t.gameObject().SetTag(game::TagDefine::UI_MESSAGE_TEXT);
    t.gameObject().AddComponent<game::UIMessageText>().m_messageType = row;
    return t;
}

engine::Button& SandButton(engine::SceneObject& parent, const char* name, Vec2 pos, Vec2 size) {
    engine::SceneObject* o = Box(parent, name, pos, size);
    auto& img = o->AddComponent<engine::Image>();
    img.sprite = art::ButtonFace();
    img.type = engine::Image::Type::Sliced;
    auto& b = o->AddComponent<engine::Button>();
    b.colors.highlightedColor = {1.0f, 0.95f, 0.82f, 1};
    b.colors.pressedColor = {0.85f, 0.75f, 0.55f, 1};
    b.colors.disabledColor = {0.55f, 0.55f, 0.6f, 0.9f};
    return b;
}

engine::Button& Clicks(engine::Button& button) {
    button.onClick.AddListener([] { game::SoundManager::OnButtonClick(); });
    return button;
}

engine::Text& ButtonLabel(engine::Button& button, const std::string& text, int fontSize) {
    engine::Text& t = Label(button.gameObject(), "Label", text, {0, 0}, {0, 0}, fontSize, art::palette::MenuInk);
    engine::RectOf(t.gameObject()).Stretch({8, 2}, {8, 2});
    return t;
}

engine::Text& ButtonMenuText(engine::Button& button, game::MenuTextTable::MessageType row, int fontSize) {
    engine::Text& t = ButtonLabel(button, "", fontSize);
    t.gameObject().SetTag(game::TagDefine::UI_MESSAGE_TEXT);
    t.gameObject().AddComponent<game::UIMainMenuText>().m_messageType = row;
    return t;
}

engine::Image& NightPanel(engine::SceneObject& parent, const char* name, Vec2 pos, Vec2 size) {
    auto& img = Box(parent, name, pos, size)->AddComponent<engine::Image>();
    img.sprite = art::Panel();
    img.type = engine::Image::Type::Sliced;
    return img;
}

engine::Text& StyledLabel(engine::SceneObject& parent, const char* name, const std::string& text, Vec2 pos,
                          Vec2 size, TextRole role, engine::TextAnchor align) {
    return Styled(Label(parent, name, text, pos, size, FontSize(role), TextColour(role), align), role);
}

engine::Image& BackingPlate(engine::SceneObject& parent, const char* name, Vec2 pos, Vec2 size) {
    engine::Image& plate = Picture(parent, name, pos, size);
    plate.sprite = art::Panel();
    plate.type = engine::Image::Type::Sliced;
    plate.color = kPlateTint;
    return plate;
}

SubtitleLine SubtitleStrip(engine::SceneObject& parent, const char* name, float bottom, Vec2 size) {
    engine::World& w = engine::World::Current();
    engine::SceneObject* bandObject = w.CreateObject(name, &parent.transform());
    engine::RectOf(*bandObject).Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, bottom}, size + kSubtitleBandMargin);
    auto& band = bandObject->AddComponent<engine::Image>();
    band.color = {0, 0, 0, 0};
    band.raycastTarget = false;
    engine::SceneObject* line = w.CreateObject("Subtitle", &parent.transform());
    engine::RectOf(*line).Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, bottom}, size);
    auto& text = line->AddComponent<engine::Text>();
    Styled(text, TextRole::Subtitle);
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.wrap = true;
    bandObject->AddComponent<BandFollowsText>().m_text = &text;
    return {band, text};
}

engine::Image& DimLayer(engine::SceneObject& parent, const char* name) {
    auto& img = Fill(parent, name)->AddComponent<engine::Image>();
    img.color = art::palette::WindowDim;
    return img;
}

game::UIFader& ScreenFader(engine::SceneObject& parent, bool fadeInOnStart) {
    engine::SceneObject* o = Fill(parent, "Fader");
    o->SetTag(game::TagDefine::FADER);
    auto& img = o->AddComponent<engine::Image>();
    img.color = fadeInOnStart ? engine::Color{0, 0, 0, 1} : engine::Color{0, 0, 0, 0};
    img.raycastTarget = fadeInOnStart;
    o->AddComponent<BlockWhileShown>();
    // Off until the fader leads to another scene: then it is the topmost scope, with no controls
    // and no back control, so no key reaches the windows under it.
    o->AddComponent<engine::FocusScope>().SetEnabled(false);
    auto& fader = o->AddComponent<game::UIFader>();
    // The opening fade is started here rather than by the fader's own start fade, which switches its
    // object off at the end: the menu's buttons find the fader by its tag, so it stays on, clear.
    fader.m_isFadeOnStart = false;
    fader.m_fadeDuration = game::GameDefine::FADE_DURATION;
    if (fadeInOnStart)
        fader.StartFade(game::ColorDefine::BLACK, game::ColorDefine::TRANSPARENT_BLACK,
                        game::GameDefine::FADE_DURATION, nullptr);
    return fader;
}

} // namespace scenes::style
