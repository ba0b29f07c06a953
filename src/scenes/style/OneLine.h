#pragma once
// A label kept on one line: where its text is wider than its rectangle (a long word in German or
// French, a narrow window) the text is set smaller, down to a least size, rather than wrapped or
// cut. It follows later changes of the text or of the rectangle.
#include "engine/core/Component.h"

#include <string>

namespace scenes::style {

class OneLine : public engine::Component {
public:
    int m_leastFontSize = 14;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    int m_fullSize = 0; // the role's size, which the text gets back where it fits
    float m_measuredRoom = 0;
    std::string m_measuredText;
};

} // namespace scenes::style
