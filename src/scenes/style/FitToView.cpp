#include "scenes/style/FitToView.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace scenes::style {

namespace {
constexpr int kMaxShrinkSteps = 4; // each step sets the size the last layout asked for
}

float FitToView::VisibleWidth(float distance, float fieldOfView, float aspect) {
    return 2 * distance * std::tan(glm::radians(fieldOfView * 0.5f)) * aspect;
}

void FitToView::Start() {
    if (auto* text = gameObject().GetComponent<engine::TextMesh>()) m_built = text->Options();
}

void FitToView::LateUpdate() {
    auto* text = gameObject().GetComponent<engine::TextMesh>();
    engine::Camera* camera = engine::Camera::Main();
    engine::GlyphSource* glyphs = engine::TextMesh::GetGlyphSource();
    if (!text || !camera || !glyphs || camera->orthographic) return;
    // The distance to the text's plane (the text is read along its +z), and each eye's own half of
    // the screen in the viewer.
    const float distance = std::abs(glm::dot(transform().Position() - camera->transform().Position(), transform().Forward()));
    const float aspect = camera->Aspect() * (engine::Input::HeadMountedViewer() ? 0.5f : 1.0f);
    const float room = VisibleWidth(distance, camera->fieldOfView, aspect) * m_viewShare;
    if (room <= 0) return;
    // A step of the view (the stairs carry the camera) of less than this share keeps the layout.
    if (text->Text() == m_fittedText && std::abs(room - m_fittedWidth) < m_fittedWidth * 0.02f) return;
    m_fittedText = text->Text();
    m_fittedWidth = room;
    engine::TextLayoutOptions o = text->Options(); // its colour as the game set it last
    o.characterSize = m_built.characterSize;
    o.maxLineWidth = std::min(m_built.maxLineWidth > 0 ? m_built.maxLineWidth : std::numeric_limits<float>::max(), room);
    engine::Mesh scratch;
    for (int i = 0; i < kMaxShrinkSteps; ++i) {
        const float width = engine::LayoutText(*glyphs, m_fittedText, o, scratch).x;
        if (width <= o.maxLineWidth * 1.001f) break;
        o.characterSize *= o.maxLineWidth / width; // a word wider than the line: the whole text smaller
    }
    text->SetOptions(o);
}

} // namespace scenes::style
