/*
 * Ties each graphic to its object's rectangle, which is also the default area for hit tests.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"

namespace engine {

RectTransform& Graphic::rectTransform() const { return RectOf(gameObject()); }

bool Graphic::HitTest(const Vec2& local) const { return rectTransform().Rect().Contains(local); }

void Graphic::Awake() { RectOf(gameObject()); }

} // namespace engine
