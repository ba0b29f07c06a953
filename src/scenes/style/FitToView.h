#pragma once
// A text on a wall that is read whole from where the player stands (the waiting place's message and
// controls line): its lines wrap to the share of the wall the main camera shows at the text's
// distance, never wider than the width it was built with, and a word too long even for that sets
// the text smaller. Again whenever the view's shape or the text changes (a portrait phone, a
// resized window, one eye of the viewer, another language).
#include "engine/core/Component.h"
#include "engine/render/TextMesh.h"

#include <string>

namespace scenes::style {

class FitToView : public engine::Component {
public:
    float m_viewShare = 0.88f; // of the view's width at the text's distance

    // The width the camera shows of a plane facing it `distance` ahead, for a vertical field of view
    // (degrees) and a width / height aspect.
    static float VisibleWidth(float distance, float fieldOfView, float aspect);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::TextLayoutOptions m_built; // the options as the scene built them
    float m_fittedWidth = -1;
    std::string m_fittedText;
};

} // namespace scenes::style
