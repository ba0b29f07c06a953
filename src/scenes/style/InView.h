#pragma once
// The style's read-outs in the 3D view, which the head-mounted viewer draws once per eye: the timer,
// a gaze button's percentage, the controls line. Text meshes in the in-view role's colour with the
// style's outline, and a gold-rimmed night plate behind a read-out.
#include "engine/core/Math.h"
#include "engine/render/TextMesh.h"

namespace engine {
class SceneObject;
class World;
} // namespace engine

namespace scenes::style {

// Layout options of an in-view text: pale, outlined; `characterSize` as designed at the Normal size.
engine::TextLayoutOptions InViewTextOptions(int fontSize, float characterSize);
// A text mesh child of `parent` with those options.
engine::TextMesh& InViewText(engine::World& w, engine::SceneObject& parent, const char* name, int fontSize,
                             float characterSize);
// A plate of `size` (world units at the Normal text size, growing with its text) centred `depth` behind
// its parent's text (its +z).
engine::SceneObject* InViewPlate(engine::World& w, engine::SceneObject& parent, engine::Vec2 size, float depth);
// The opaque night face of a panel of texts and buttons in the 3D view (the viewer's settings page),
// of `size` as laid out (world units), with a thin gold rim, `depth` behind its parent's texts.
engine::SceneObject* InViewPanel(engine::World& w, engine::SceneObject& parent, engine::Vec2 size, float depth);

} // namespace scenes::style
