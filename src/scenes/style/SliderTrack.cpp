/*
 * Builds the slider as one track object carrying both the image and the slider component, with the
 * fill and knob as its children, whose rectangles are handed to the slider at the end.
 */
#include "scenes/style/SliderTrack.h"

#include "art/MenuArt.h"
#include "art/Palette.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/style/Style.h"

namespace scenes::style {

engine::Slider& SliderTrack(engine::SceneObject& parent, const char* name, engine::Vec2 pos, float width, float height) {
    engine::SceneObject* track = Box(parent, name, pos, {width, height});
    track->AddComponent<engine::Image>().color = art::palette::SliderTrack;
    auto& slider = track->AddComponent<engine::Slider>();
    slider.colors.highlightedColor = {1, 1, 1, 1};
    engine::SceneObject* fill = Fill(*track, "Fill");
    auto& fillImage = fill->AddComponent<engine::Image>();
    fillImage.color = art::palette::MenuGold;
    // The fill and the knob let the pointer through, so a press on either lands on the track,
    // which holds the slider.
    fillImage.raycastTarget = false;
    // At the default height of 22 the knob is 42 tall, 10 beyond the track above and below.
    engine::SceneObject* handle = Box(*track, "Handle", {0, 0}, {30, height + 20});
    auto& knob = handle->AddComponent<engine::Image>();
    knob.sprite = art::ButtonFace();
    knob.type = engine::Image::Type::Sliced;
    knob.raycastTarget = false;
    slider.fillRect = &engine::RectOf(*fill);
    slider.handleRect = &engine::RectOf(*handle);
    return slider;
}

} // namespace scenes::style
