// A gallery of the UI toolkit drawn by the real GL backend: every control, a scroll view that clips,
// a radial gauge, and a line of text in each of the five languages from the packaged tables.
#include "VisualSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/persistence/MessageDataTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

using namespace engine;

namespace {

const Color kNight{0.05f, 0.07f, 0.16f, 1};
const Color kPanel{0.11f, 0.14f, 0.28f, 1};
const Color kSand{0.93f, 0.84f, 0.62f, 1};
const Color kGold{0.95f, 0.72f, 0.2f, 1};

// A white disc with a soft edge, as a gauge's sprite.
std::shared_ptr<CpuImage> Disc(int size) {
    auto img = std::make_shared<CpuImage>(size, size, PixelFormat::Rgba8);
    const float r = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            auto a = static_cast<uint8_t>(std::clamp((r - d) * 255.0f, 0.0f, 255.0f));
            uint8_t* p = &img->pixels[static_cast<size_t>(y * size + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = a;
        }
    return img;
}

struct Builder {
    World& w;
    SceneObject* root;
    SceneObject* Rect(const char* name, Vec2 pos, Vec2 size, SceneObject* parent = nullptr, Vec2 pivot = {0, 1}) {
        auto* o = w.CreateObject(name, &(parent ? parent : root)->transform());
        // Positions from the parent's top-left corner, y down the page, as a layout is read.
        RectOf(*o).Set({0, 1}, {0, 1}, pivot, {pos.x, -pos.y}, size);
        return o;
    }
    Image& Box(const char* name, Vec2 pos, Vec2 size, Color c, SceneObject* parent = nullptr) {
        auto& img = Rect(name, pos, size, parent)->AddComponent<Image>();
        img.color = c;
        return img;
    }
    Text& Label(const char* name, const std::string& s, Vec2 pos, Vec2 size, int fontSize, Color c,
                SceneObject* parent = nullptr, TextAnchor a = TextAnchor::MiddleLeft) {
        auto& t = Rect(name, pos, size, parent)->AddComponent<Text>();
        t.SetText(s);
        t.fontSize = fontSize;
        t.color = c;
        t.alignment = a;
        return t;
    }
};

std::string LookUpText(const char* folder) {
    game::MessageDataTable table;
    table.Load(std::string("Tables/") + folder + "/");
    return table.GetMessage(game::MessageDataTable::MessageType::LookUp);
}

void BuildGallery(World& w) {
    auto* canvasObj = w.CreateObject("Canvas");
    canvasObj->AddComponent<Canvas>();
    Builder b{w, canvasObj};
    auto& bg = b.Box("Background", {0, 0}, {1280, 720}, kNight);
    RectOf(bg.gameObject()).Stretch();

    auto& title = b.Label("Title", "Waymark — UI gallery", {40, 24}, {800, 60}, 40, kGold);
    title.gameObject().AddComponent<Outline>().effectDistance = {2, -2};

    // Controls, left column.
    b.Box("Panel", {40, 100}, {560, 420}, kPanel);
    auto* buttonObj = b.Rect("Button", {70, 130}, {240, 64});
    buttonObj->AddComponent<Image>().color = kGold;
    buttonObj->AddComponent<Button>();
    b.Label("Label", "Start", {0, 0}, {240, 64}, 30, kNight, buttonObj, TextAnchor::MiddleCenter);

    auto* off = b.Rect("ButtonOff", {330, 130}, {240, 64});
    off->AddComponent<Image>().color = kGold;
    off->AddComponent<Button>().SetInteractable(false);
    b.Label("Label", "Locked", {0, 0}, {240, 64}, 30, kNight, off, TextAnchor::MiddleCenter);

    for (int i = 0; i < 2; ++i) {
        auto* t = b.Rect(i ? "ToggleOn" : "ToggleOff", {70.0f + 250 * i, 220}, {36, 36});
        t->AddComponent<Image>().color = kSand;
        auto& toggle = t->AddComponent<Toggle>();
        auto& mark = b.Box("Check", {6, 6}, {24, 24}, kNight, t);
        toggle.graphic = &mark;
        toggle.SetIsOnWithoutNotify(i == 1);
        b.Label("Label", i ? "Voices on" : "Subtitles off", {50, 0}, {180, 36}, 24, kSand, t);
    }

    auto* s = b.Rect("Slider", {70, 290}, {500, 24});
    s->AddComponent<Image>().color = {0.2f, 0.24f, 0.42f, 1};
    auto& slider = s->AddComponent<Slider>();
    auto* fill = b.Rect("Fill", {0, 0}, {0, 0}, s);
    fill->AddComponent<Image>().color = kGold;
    RectOf(*fill).Set({0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* handle = b.Rect("Handle", {0, 0}, {0, 0}, s);
    handle->AddComponent<Image>().color = kSand;
    RectOf(*handle).Set({0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {20, 16});
    slider.fillRect = &RectOf(*fill);
    slider.handleRect = &RectOf(*handle);
    slider.SetValueWithoutNotify(0.6f);

    auto* field = b.Rect("Field", {70, 350}, {220, 50});
    field->AddComponent<Image>().color = {0.03f, 0.04f, 0.1f, 1};
    auto& input = field->AddComponent<InputField>();
    input.contentType = InputField::ContentType::IntegerNumber;
    input.textComponent = &b.Label("Text", "", {12, 0}, {200, 50}, 28, kSand, field);
    input.SetTextWithoutNotify("45");
    b.Label("Hint", "seconds per view", {310, 350}, {260, 50}, 24, kSand);

    auto& gauge = b.Box("Gauge", {70, 420}, {80, 80}, kGold);
    gauge.sprite = UiSprite::FromImage(Disc(64));
    gauge.type = Image::Type::Filled;
    gauge.fillMethod = Image::FillMethod::Radial360;
    gauge.fillAmount = 0.7f;
    b.Label("GaugeLabel", "70 %", {170, 420}, {200, 80}, 30, kSand);

    // A scroll view on the right: the strip is clipped to its viewport.
    auto* view = b.Rect("Scroll", {660, 100}, {580, 140});
    view->AddComponent<Image>().color = kPanel;
    view->AddComponent<RectMask>();
    auto& scroll = view->AddComponent<ScrollRect>();
    scroll.vertical = false;
    auto* content = b.Rect("Content", {0, 0}, {1400, 140}, view);
    scroll.content = &RectOf(*content);
    for (int i = 0; i < 8; ++i) {
        auto& page = b.Box("Level", {20.0f + 170 * i, 20}, {150, 100}, i % 2 ? kSand : kGold, content);
        b.Label("N", std::to_string(i + 1), {0, 0}, {150, 100}, 48, kNight, &page.gameObject(), TextAnchor::MiddleCenter);
    }
    scroll.SetHorizontalNormalizedPosition(0.1f);

    // One line of every language, from the packaged message tables.
    const char* folders[] = {"Text_jp", "Text_eg", "Text_ge", "Text_fr", "Text_cn"};
    for (int i = 0; i < 5; ++i) {
        auto& t = b.Label("Language", LookUpText(folders[i]), {660, 270.0f + 86 * i}, {580, 80}, 26, kSand);
        t.wrap = true;
        if (i == 4) t.gameObject().AddComponent<LetterSpacing>(15);
        t.gameObject().AddComponent<Outline>();
    }
}

// Share of a box's pixels that are much brighter than the night background.
float LitShare(const visual::Frame& f, int x0, int y0, int x1, int y1) {
    int lit = 0, n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++n) {
            Color c = f.At(x, y);
            lit += (c.r + c.g + c.b) / 3 > 0.45f;
        }
    return n ? static_cast<float>(lit) / n : 0;
}

} // namespace

TEST(UiGallery, EveryControlAndEveryLanguageIsDrawn) {
    const auto f = visual::Render("ui-gallery", BuildGallery, 5);
    ASSERT_GT(f.width, 0);
    // The background is the night blue.
    Color bg = f.Mean(1200, 690, 1270, 715);
    EXPECT_NEAR(bg.b, kNight.b, 0.05f);
    // Each language line shows real glyphs: lit pixels, neither none nor a filled block.
    for (int i = 0; i < 5; ++i) {
        int y = 270 + 86 * i;
        float share = LitShare(f, 660, y, 1240, y + 80);
        EXPECT_GT(share, 0.02f) << "language line " << i << " is blank";
        EXPECT_LT(share, 0.5f) << "language line " << i << " is a block, not glyphs";
    }
    // The gold button with its dark label; the locked one is dimmer.
    Color live = f.Mean(80, 135, 110, 150), locked = f.Mean(340, 135, 370, 150);
    EXPECT_GT(live.r, 0.8f);
    EXPECT_LT(locked.r + locked.g, live.r + live.g);
    EXPECT_GT(LitShare(f, 70, 130, 310, 194), 0.3f);
    // The toggle that is on shows its dark check mark, the other is plain sand.
    EXPECT_LT(f.Mean(330, 230, 340, 240).r, 0.3f);
    EXPECT_GT(f.Mean(80, 230, 90, 240).r, 0.7f);
    // The slider's gold fill reaches 60 % of its length, not beyond.
    EXPECT_GT(f.Mean(300, 298, 330, 306).r, 0.8f);
    EXPECT_LT(f.Mean(420, 298, 450, 306).r, 0.4f);
    // Nothing of the scroll strip is drawn outside its viewport.
    EXPECT_NEAR(f.Mean(1245, 110, 1275, 230).b, kNight.b, 0.05f);
    EXPECT_GT(LitShare(f, 660, 100, 1240, 240), 0.3f);
}

TEST(UiGallery, AWorldCanvasLabelStandsInTheSceneBeforeTheCamera) {
    const auto f = visual::Render("ui-world-label", [](World& w) {
        auto* cam = w.CreateObject("Main Camera");
        cam->SetTag(Camera::kMainTag);
        cam->AddComponent<Camera>().background = kNight;
        // A 4 × 1 unit label 5 units ahead, and one behind the camera that must not show.
        for (float z : {5.0f, -5.0f}) {
            auto* c = w.CreateObject("Label Canvas");
            c->transform().SetPosition({0, 0, z});
            auto& canvas = c->AddComponent<Canvas>();
            canvas.renderMode = Canvas::RenderMode::WorldSpace;
            canvas.worldPixelsPerUnit = 64;
            RectOf(*c).SetSizeDelta({4, 1});
            auto* o = w.CreateObject("Text", &c->transform());
            RectOf(*o).Stretch();
            auto& t = o->AddComponent<Text>();
            t.SetText("GOAL");
            t.fontSize = 1;
            t.alignment = TextAnchor::MiddleCenter;
            t.color = kGold;
        }
    });
    ASSERT_GT(f.width, 0);
    EXPECT_GT(LitShare(f, 440, 260, 840, 460), 0.05f);
    EXPECT_LT(LitShare(f, 0, 0, 400, 720), 0.001f);
}

namespace {

// In the head-mounted viewer a screen control is drawn once in each eye's half, moved a little
// towards the nose in both, so that it floats before the viewer instead of being split in two.
TEST(UiGallery, InTheViewerAScreenControlIsDrawnOncePerEye) {
    const auto f = visual::Render(
        "ui-viewer-per-eye",
        [](World& w) {
            auto* cam = w.CreateObject("Main Camera");
            cam->SetTag(Camera::kMainTag);
            cam->AddComponent<Camera>().background = kNight;
            auto* c = w.CreateObject("Canvas");
            c->AddComponent<Canvas>();
            auto* o = w.CreateObject("Panel", &c->transform());
            RectOf(*o).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
            o->AddComponent<Image>().color = kGold;
        },
        5, 1280, 720, true);
    ASSERT_GT(f.width, 0);
    auto gold = [&](int x) { return f.At(x, 360).r > 0.8f; };
    // A copy around the middle of each half, nothing where the two halves meet.
    int leftFrom = -1, leftTo = -1, rightFrom = -1, rightTo = -1;
    auto span = [&](int from, int to, int& first, int& last) {
        for (int x = from; x < to; ++x)
            if (gold(x)) {
                if (first < 0) first = x;
                last = x;
            }
    };
    span(0, 640, leftFrom, leftTo);
    span(640, 1280, rightFrom, rightTo);
    ASSERT_GE(leftFrom, 0);
    ASSERT_GE(rightFrom, 0);
    EXPECT_FALSE(gold(639) || gold(641));
    const float leftCentre = (leftFrom + leftTo) / 2.0f, rightCentre = (rightFrom + rightTo) / 2.0f;
    EXPECT_GT(leftCentre, 320) << "moved towards the nose";
    EXPECT_LT(rightCentre, 960);
    EXPECT_NEAR(leftCentre - 320, 960 - rightCentre, 1.5f);
    EXPECT_LT(leftCentre - 320, 30) << "a small shift: the panel is near, not in the viewer's face";
}

} // namespace
