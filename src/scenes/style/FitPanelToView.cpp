/*
 * Takes the scale from the built size and the current view rather than from the last scale, so
 * shrinking never accumulates and the panel grows back when there is room.
 */
#include "scenes/style/FitPanelToView.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "scenes/style/FitToView.h"

#include <algorithm>
#include <cmath>

namespace scenes::style {

void FitPanelToView::LateUpdate() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera || camera->orthographic || m_size.x <= 0 || m_size.y <= 0) return;
    const float distance = std::abs(glm::dot(transform().Position() - camera->transform().Position(), transform().Forward()));
    const float aspect = camera->Aspect() * (engine::Input::HeadMountedViewer() ? 0.5f : 1.0f);
    const float width = FitToView::VisibleWidth(distance, camera->fieldOfView, aspect);
    // The field of view is vertical, so an aspect of 1 gives the height.
    const float height = FitToView::VisibleWidth(distance, camera->fieldOfView, 1.0f);
    // With m_size.x 2 and a visible width of 1.5, 1.5 * 0.86 / 2 gives 0.645.
    const float scale = std::min({1.0f, width * m_viewShare / m_size.x, height * m_viewShare / m_size.y});
    if (std::abs(scale - transform().LocalScale().x) > 1e-3f) transform().SetLocalScale(engine::Vec3(scale));
}

} // namespace scenes::style
