#include "game/devicecamera/UprightForCamera.h"

#include "engine/render/Camera.h"

#include <glm/glm.hpp>

namespace game {

void UprightForCamera::Align() {
    engine::Camera* camera = engine::Camera::Main();
    Transform* face = transform().Parent();
    if (!camera || !face) return;
    // A text mesh is read from its −z side: its +z goes along the face's own +z, away from the reader.
    const Vec3 normal = glm::normalize(face->Forward());
    const Transform& view = camera->transform();
    // The reader's up, laid onto the face; when the view's up runs along the normal (looking level
    // at a face overhead) its forward does instead: the label's top away from the eye.
    Vec3 up = view.Up() - normal * glm::dot(view.Up(), normal);
    if (glm::dot(up, up) < 1e-6f) up = view.Forward() - normal * glm::dot(view.Forward(), normal);
    if (glm::dot(up, up) < 1e-6f) return;
    transform().SetRotation(engine::math::LookRotation(normal, glm::normalize(up)));
}

} // namespace game
