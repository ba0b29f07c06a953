#pragma once
// The player's text size (Normal, Large, Largest) on every UI text. A text keeps the size it was
// designed at (at Normal, in canvas units) and is drawn at that size times the player's factor; the
// style module gives every text it builds this component, so the factor is applied here and nowhere
// else. When the player picks another size while a screen is open, ApplyToAll() sets every text
// built so far to it, as a new language re-reads every table text in place.
#include "game/foundation/Engine.h"

namespace engine {
class Text;
}

namespace game {

class UITextSize : public Component {
public:
    int m_designSize = 0; // canvas units at the Normal text size

    // The player's factor now (1 at Normal).
    static float Factor();
    // A size designed at Normal, at the player's text size.
    static int Scaled(int designSize);
    static float Scaled(float designSize);
    // Gives `text` its designed size at the player's text size, and remembers the design.
    static engine::Text& Set(engine::Text& text, int designSize);
    // The size `text` is to be drawn at before any fitting: its design at the player's size, or
    // `otherwise` when it has no design.
    static int FullSize(const engine::Text& text, int otherwise);
    // Every text of the current world (shown or not) takes the player's present text size.
    static void ApplyToAll();

    void Apply();

private:
    int m_appliedSize = -1; // what Apply last set (a text that shrank to fit keeps its fitted size)
    float m_designShrink = 1; // the least share of its size the text is drawn at, at Normal
};

} // namespace game
