#pragma once
// Light sources. Directional lights shine along their object's forward axis; point lights fall off
// to nothing at `range`. The scene's ambient light and fog live in RenderSettings.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class LightType { Directional, Point };

class Light : public Component {
public:
    LightType type = LightType::Point;
    Color color{1, 1, 1, 1};
    float intensity = 1.0f;
    float range = 10.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

struct RenderSettings {
    Color ambient{0.2f, 0.2f, 0.25f, 1};
    bool fog = false;
    Color fogColor{0, 0, 0, 1};
    float fogStart = 10.0f; // linear fog: none before start, full at end (distance from the eye)
    float fogEnd = 60.0f;
};

} // namespace engine
