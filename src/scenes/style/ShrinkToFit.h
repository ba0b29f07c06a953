#pragma once
// A label whose text is set smaller, down to a least size, where it would not fit its rectangle (a
// long German or French line, a narrow window), rather than being cut. One kept on a single line
// shrinks to the rectangle's width and height; a wrapping one to its height. It follows later changes of the
// text or of the rectangle, and gets its full size back where that fits again.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>

namespace scenes::style {

class ShrinkToFit : public engine::Component {
public:
    bool m_oneLine = false; // set before its first frame
    int m_leastFontSize = 14;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    int m_fullSize = 0; // the role's size at the player's text size
    engine::Vec2 m_measuredRoom{0, 0};
    std::string m_measuredText;
};

} // namespace scenes::style
