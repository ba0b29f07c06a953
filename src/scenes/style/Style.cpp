#include "scenes/style/Style.h"

#include <optional>

#include "art/MenuArt.h"
#include "art/Palette.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/TagDefine.h"
#include "game/foundation/UIFader.h"
#include "game/menus/UITextSize.h"
#include "game/persistence/GameData.h"
#include "game/persistence/SoundManager.h"
#include "game/persistence/UIMainMenuText.h"
#include "game/persistence/UIMessageText.h"
#include "scenes/config/Menus.h"
#include "scenes/config/Style.h"

#include <algorithm>
#include <optional>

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

// A subtitle line as the player chose it: shown or not, and on what. The band is as visible as the
// line, so it shows only while a line does: none (the line's outline carries it), the dark band
// across, or a solid box fitted to the line's own text.
class SubtitleFollowsChoices : public engine::Component {
public:
    engine::Ref<engine::Text> m_text;

protected:
    void LateUpdate() override {
        auto* band = gameObject().GetComponent<engine::Image>();
        if (!band || !m_text) return;
        const game::AccessibilityOptions& choices = game::GameData::CurrentAccessibility();
        m_text->SetEnabled(choices.subtitles);
        const bool shown = choices.subtitles && !m_text->text().empty();
        auto* outline = m_text->gameObject().GetComponent<engine::Outline>();
        using Background = game::SubtitleBackground;
        // With no background the outline is what the line is read against, in every language.
        if (outline && choices.subtitleBackground == Background::None) outline->SetEnabled(true);
        auto& rect = engine::RectOf(gameObject());
        KeepOnScreen(rect);
        switch (shown ? choices.subtitleBackground : Background::None) {
        case Background::None: band->color.a = 0; break;
        case Background::Band:
            band->color.a = m_text->color.a * kSubtitleBandAlpha;
            if (m_boxed) { // back to the band its screen laid out
                rect.SetSizeDelta(m_bandSize);
                rect.SetAnchoredPosition(m_bandPosition);
            }
            m_boxed = false;
            break;
        case Background::Box: {
            if (!m_boxed) {
                m_bandSize = rect.SizeDelta();
                m_bandPosition = rect.AnchoredPosition();
            }
            m_boxed = true;
            band->color.a = m_text->color.a;
            // Centred on the line's rectangle (the band and the line hang from the same anchors).
            const engine::RectTransform& line = engine::RectOf(m_text->gameObject());
            const Vec2 box{std::min(m_text->PreferredWidth(), line.SizeDelta().x) + 2 * kSubtitleBoxPadding.x,
                           std::min(m_text->PreferredHeight(), line.SizeDelta().y) + 2 * kSubtitleBoxPadding.y};
            rect.SetSizeDelta(box);
            rect.SetAnchoredPosition(line.AnchoredPosition() + (Vec2(0.5f) - line.Pivot()) * line.SizeDelta() -
                                     (Vec2(0.5f) - rect.Pivot()) * box);
            break;
        }
        }
    }

private:
    // A line laid out wider than the screen it is on (a phone held upright) is narrowed to the screen,
    // band and all, so its text wraps instead of running off the edges; on a wider screen it is as laid out.
    void KeepOnScreen(engine::RectTransform& band) {
        auto& line = engine::RectOf(m_text->gameObject());
        if (line.AnchorMin() != line.AnchorMax()) return; // stretched with its parent already
        const float now = line.SizeDelta().x;
        if (now != m_narrowedTo) m_laidOutWidth = now; // laid out (again) by its screen
        const float width = std::min(m_laidOutWidth, line.ParentSize().x - 2 * kWindowMargin);
        m_narrowedTo = width;
        if (width <= 0 || width == now) return;
        line.SetSizeDelta({width, line.SizeDelta().y});
        if (!m_boxed) band.SetSizeDelta(band.SizeDelta() + Vec2(width - now, 0));
    }

    float m_laidOutWidth = 0, m_narrowedTo = -1;
    Vec2 m_bandSize{0, 0}, m_bandPosition{0, 0};
    bool m_boxed = false;
};

// The chosen option's badge shows while its option is the chosen one.
class ShowWhileChosen : public engine::Component {
public:
    std::function<bool(const engine::Button&)> m_chosen;
    engine::Ref<engine::SceneObject> m_badge;

protected:
    void LateUpdate() override {
        auto* button = gameObject().GetComponent<engine::Button>();
        if (!m_badge || !m_chosen || !button) return;
        const bool chosen = m_chosen(*button);
        m_badge->SetActive(chosen);
        if (chosen == m_showsChosen) return;
        // A chosen option that still takes a press (an on/off switch) wears the chosen face too.
        m_showsChosen = chosen;
        if (!m_plainFace) m_plainFace = button->colors.normalColor;
        button->colors.normalColor = chosen ? button->colors.disabledColor : *m_plainFace;
        if (engine::Graphic* face = button->targetGraphic.Get(); face && button->Interactable())
            face->tint = button->colors.normalColor;
    }

private:
    bool m_showsChosen = false;
    std::optional<engine::Color> m_plainFace;
};

// Keeps a window on the screen: the window is a virtual screen of at least its room's size below the
// kept-clear band, drawn scaled to the real one.
class FitsWindow : public engine::Component {
public:
    Vec2 m_room{0, 0};
    float m_keepClear = 0;

protected:
    void LateUpdate() override {
        auto& rt = engine::RectOf(gameObject());
        const engine::Canvas* canvas = rt.RootCanvas();
        if (!canvas || m_room.x <= 0 || m_room.y <= 0) return;
        const Vec2 c = canvas->Size();
        const Vec2 free{c.x - 2 * kWindowMargin, c.y - m_keepClear - 2 * kWindowMargin};
        const float s = std::clamp(std::min(free.x / m_room.x, free.y / m_room.y), 0.1f, 1.0f);
        // The window reaches below the screen by the band, so that its centre is the free area's.
        const Vec2 size = Vec2(c.x, c.y + m_keepClear) / s;
        if (rt.SizeDelta() != size || rt.transform().LocalScale().x != s) {
            rt.Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -m_keepClear / 2}, size);
            rt.transform().SetLocalScale({s, s, 1});
        }
    }
};

// Keeps a picture over its whole parent in its sprite's proportions.
class CoversParent : public engine::Component {
public:
    Vec2 m_focus{0.5f, 0.5f};

protected:
    void LateUpdate() override {
        auto* img = gameObject().GetComponent<engine::Image>();
        auto& rt = engine::RectOf(gameObject());
        if (!img || !img->sprite || !img->sprite->image) return;
        const engine::CpuImage& pic = *img->sprite->image;
        const float w = pic.width * img->sprite->uv.width, h = pic.height * img->sprite->uv.height;
        const Vec2 p = rt.ParentSize();
        if (w <= 0 || h <= 0 || p.x <= 0 || p.y <= 0) return;
        const float aspect = w / h;
        const Vec2 size = p.x / p.y > aspect ? Vec2(p.x, p.x / aspect) : Vec2(p.y * aspect, p.y);
        // The focus as near the middle as the picture, still covering, allows.
        const Vec2 slack = (size - p) * 0.5f;
        const Vec2 at = glm::clamp((Vec2(0.5f) - m_focus) * size, -slack, slack);
        if (rt.AnchorMin() != Vec2(0.5f) || rt.AnchorMax() != Vec2(0.5f) || rt.SizeDelta() != size ||
            !engine::math::Approximately(rt.AnchoredPosition(), at))
            rt.Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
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

engine::Text& SetTextSize(engine::Text& text, int designSize) { return game::UITextSize::Set(text, designSize); }

float TextRoom(float designLength) { return game::UITextSize::Scaled(designLength); }

engine::Text& Styled(engine::Text& text, TextRole role) {
    SetTextSize(text, FontSize(role));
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
    SetTextSize(t, fontSize);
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
    // Never edge to edge; a small button (the editor's, a page arrow) keeps a smaller margin.
    const Vec2 size = engine::RectOf(button.gameObject()).SizeDelta();
    const Vec2 inset{std::min(kButtonLabelInset.x, size.x * kButtonLabelInsetShare), kButtonLabelInset.y};
    engine::RectOf(t.gameObject()).Stretch(inset, inset);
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

SubtitleLine SubtitleStrip(engine::SceneObject& parent, const char* name, float bottom, Vec2 lineSize) {
    engine::World& w = engine::World::Current();
    // Its lines are as many at every text size: the strip grows upwards with them.
    const Vec2 size{lineSize.x, TextRoom(lineSize.y)};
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
    bandObject->AddComponent<SubtitleFollowsChoices>().m_text = &text;
    return {band, text};
}

engine::Button& ChoiceButton(engine::SceneObject& parent, const char* name, Vec2 pos, Vec2 size,
                             const std::string& label, int fontSize,
                             std::function<bool(const engine::Button&)> chosen) {
    engine::Button& b = SandButton(parent, name, pos, size);
    ButtonLabel(b, label, fontSize); // before the badge: the options find their label as the first text
    b.colors.disabledColor = kChosenTint; // the chosen one takes no press, and is not greyed for it
    engine::Image& badge = Picture(b.gameObject(), "ChosenMark", size / 2.0f - Vec2(6, 10),
                                   {kChosenBadgeSize, kChosenBadgeSize});
    badge.sprite = art::Panel();
    Label(badge.gameObject(), "Check", "\u2713", {0, 0}, {kChosenBadgeSize, kChosenBadgeSize}, 22,
          art::palette::MenuGold);
    auto& shows = b.gameObject().AddComponent<ShowWhileChosen>();
    shows.m_chosen = std::move(chosen);
    shows.m_badge = &badge.gameObject();
    badge.gameObject().SetActive(false);
    return b;
}

engine::SceneObject& FitsScreen(engine::SceneObject& window, Vec2 room, float keepClear) {
    auto& fits = window.AddComponent<FitsWindow>();
    fits.m_room = room;
    fits.m_keepClear = keepClear;
    return window;
}

engine::Image& CoverParent(engine::Image& image, Vec2 focus) {
    auto* covers = image.gameObject().GetComponent<CoversParent>();
    if (!covers) covers = &image.gameObject().AddComponent<CoversParent>();
    covers->m_focus = focus;
    return image;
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
