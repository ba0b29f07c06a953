#include "scenes/style/FittedPlate.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace scenes::style {

namespace {

class FitsText : public engine::Component {
public:
    engine::Ref<engine::Text> m_text;
    Vec2 m_padding{0, 0};

protected:
    void LateUpdate() override {
        engine::Transform* parent = transform().Parent();
        if (!m_text || !parent) return;
        engine::RectTransform& self = engine::RectOf(gameObject());
        const float room = engine::RectOf(parent->gameObject()).Rect().width;
        // The text's width decides the plate's; lines too long for the room wrap within it. Each is
        // measured with the other side unbounded (a zero size), so the text never shrinks to fit the
        // plate's last size (a larger text size, a longer line make the plate grow).
        engine::RectTransform& text = engine::RectOf(m_text->gameObject());
        text.SetSizeDelta({0, 0});
        const float width = std::min(m_text->PreferredWidth() + 2 * m_padding.x, room);
        text.SetSizeDelta({width - 2 * m_padding.x, 0});
        const float height = m_text->PreferredHeight() + 2 * m_padding.y;
        self.SetSizeDelta({width, height});
        text.SetSizeDelta({width - 2 * m_padding.x, height - 2 * m_padding.y});
    }
};

} // namespace

FittedLine FittedPlate(engine::SceneObject& parent, const char* name, TextRole role, Vec2 padding) {
    engine::Image& plate = BackingPlate(parent, name, {0, 0}, {2 * padding.x, 2 * padding.y});
    engine::RectOf(plate.gameObject()).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {2 * padding.x, 2 * padding.y});
    engine::Text& text = StyledLabel(plate.gameObject(), "Text", "", {0, 0}, {0, 0}, role);
    auto& fits = plate.gameObject().AddComponent<FitsText>();
    fits.m_text = &text;
    fits.m_padding = padding;
    return {plate, text};
}

} // namespace scenes::style
