#include "scenes/answer/AnswerLayout.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "scenes/config/Answer.h"
#include "scenes/config/Style.h"

#include <algorithm>

namespace scenes::answer {

using engine::Vec2;

namespace {

constexpr float kPictureAspect = 16.0f / 9.0f;
constexpr int kLegendRows = 4;

float LegendHeight() { return kLegendRows * config::kLegendRowHeight + 2 * config::kLegendPadding; }

void Place(engine::SceneObject* o, const Area& area) {
    if (o) engine::RectOf(*o).Set({0, 0}, {0, 0}, {0.5f, 0.5f}, area.Centre(), area.size);
}

} // namespace

AnswerScreenLayout LayOutAnswerScreen(Vec2 canvas) {
    const float m = config::kAnswerScreenMargin;
    AnswerScreenLayout l;
    l.portrait = canvas.x < canvas.y;
    if (!l.portrait) {
        // The dock is a column on the right: the picture at the top, the legend at the bottom, the
        // slot between them; the subtitle band and the map share the rest.
        const float dock = std::clamp(canvas.x * config::kAnswerDockShare, config::kAnswerDockMinWidth,
                                      std::min(config::kAnswerDockMaxWidth, canvas.x * 0.45f));
        const float left = canvas.x - dock;
        const float inner = dock - 2 * m;
        l.cameraImage = {{left + m, canvas.y - m - inner / kPictureAspect}, {inner, inner / kPictureAspect}};
        l.legend = {{left + m, m}, {inner, LegendHeight()}};
        const float slotBottom = l.legend.Max().y + m;
        l.slot = {{left + m, slotBottom}, {inner, l.cameraImage.min.y - m - slotBottom}};
        l.subtitle = {{m, m}, {left - 2 * m, config::kAnswerSubtitleBandHeight}};
        l.map = {{0, l.subtitle.Max().y}, {left, canvas.y - l.subtitle.Max().y}};
    } else {
        // The dock is a band at the bottom: the picture over the legend on the left, the slot on the
        // right; above it the subtitle band, then the map.
        const float column = (canvas.x - 3 * m) / 2;
        const float picture = column / kPictureAspect;
        const float dock = picture + m + LegendHeight();
        l.legend = {{m, m}, {column, LegendHeight()}};
        l.cameraImage = {{m, l.legend.Max().y + m}, {column, picture}};
        l.slot = {{2 * m + column, m}, {column, dock}};
        l.subtitle = {{m, dock + 2 * m}, {canvas.x - 2 * m, config::kAnswerSubtitleBandHeight}};
        l.map = {{0, l.subtitle.Max().y}, {canvas.x, canvas.y - l.subtitle.Max().y}};
    }
    return l;
}

Vec2 AnswerLayout::CanvasSize() const {
    auto* canvas = gameObject().GetComponent<engine::Canvas>();
    return canvas ? canvas->Size() : Vec2(0, 0);
}

void AnswerLayout::LateUpdate() {
    const Vec2 size = CanvasSize();
    if (size.x <= 0 || size.y <= 0) return;
    if (size == m_applied) return;
    m_applied = size;
    const AnswerScreenLayout l = LayOutAnswerScreen(size);
    Place(m_cameraImage.Get(), l.cameraImage);
    Place(m_legend.Get(), l.legend);
    Place(m_slot.Get(), l.slot);
    Place(m_subtitleBand.Get(), l.subtitle);
    Area line = l.subtitle;
    line.min.x += config::style::kSubtitleBandMargin.x / 2;
    line.size.x -= config::style::kSubtitleBandMargin.x;
    Place(m_subtitle.Get(), line);
}

} // namespace scenes::answer
