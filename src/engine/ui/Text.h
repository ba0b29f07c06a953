#pragma once
// A UI text: a string laid out in the element's rectangle with the shared glyph atlas.
// An Outline and a LetterSpacing component on the same object change how it is drawn; each can be
// switched off with SetEnabled(false).
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

#include <string>

namespace engine {

// Draws the text four more times, offset diagonally, in the effect colour behind it.
class Outline : public Component {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vec2 effectDistance{1, -1}; // canvas units
};

// Extra space after every character, in hundredths of the font size (15 adds 0.15 em).
class LetterSpacing : public Component {
public:
    LetterSpacing() = default;
    explicit LetterSpacing(float s) : spacing(s) {}
    float spacing = 0;
};

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    const std::string& text() const { return m_text; }
    void SetText(std::string t) { m_text = std::move(t); }
    int fontSize = 24;                       // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;                        // false: lines run past the rectangle
    float lineSpacing = 1;

    void Populate(UiMeshContext& ctx) override;
    // The laid-out text at the canvas's present scale (widths in canvas units).
    float PreferredWidth();
    float PreferredHeight();
    // How far the laid-out lines reach past the rectangle, in canvas units: zero on an axis where
    // they fit.
    Vec2 Overflow();
    // The last layout, in glyph pixels (for tests and tools).
    const TextLayoutResult& Layout(float pixelsPerUnit);

private:
    TextSettings SettingsFor(float pixelsPerUnit) const;
    std::string m_text;
    // Layout cache: rebuilt only when the text or a setting changes.
    std::string m_cachedText;
    TextSettings m_cachedSettings{};
    bool m_cacheValid = false;
    TextLayoutResult m_layout;
};

} // namespace engine
