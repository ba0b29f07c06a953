#pragma once
// A menu window that closes by fading its background out; what happens then is the window's own
// (OnCloseEnd). The tips window and the pause menu derive from it.
#include "engine/ui/Image.h"
#include "game/foundation/Engine.h"
#include "game/foundation/Tweener.h"

namespace game {

class UIMenuWindowBase : public Component {
public:
    // Scene-configured.
    float m_closeDuration = 0.3f;
    Event<> m_onCloseEnd; // after OnCloseEnd: what removes the window, for instance

    virtual void OnSelected() {}
    virtual void OnCloseEnd() {}
    void Close();
    bool IsClosing() const { return m_colourTweener.IsActive; }

protected:
    void Start() override;
    void Update() override;

    Ref<engine::Image> m_image;
    Tweener<Color> m_colourTweener = MakeColourTweener();
};

// The tips shown on the first start of the main menu, with the tutorial button inside. Closing it
// hands the tutorial button back to its own container; once it is gone the first-time flag is
// cleared and saved.
class FirstTimeTipsWindow : public UIMenuWindowBase {
public:
    // Moves the button into the window until it closes (the main menu lends the tutorial button).
    void Borrow(SceneObject& button);
    void OnCloseEnd() override;

protected:
    void OnDestroy() override;

private:
    Ref<SceneObject> m_borrowed;
    Ref<SceneObject> m_borrowedHome;
};

} // namespace game
