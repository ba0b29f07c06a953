#pragma once
// Pulses a text's transparency between two alphas for ever (a "tap the screen" hint). The text is
// white with the pulsing alpha; its own colour is overwritten. T is the kind of text.
#include "game/foundation/Engine.h"
#include "game/foundation/Tweener.h"

#include <optional>

namespace game {

template <class T> class BaseFadeLoopText : public Component {
public:
    // Scene-configured.
    float m_fadeDuration = 1;
    float m_startAlpha = 1;
    float m_targetAlpha = 0;
    bool m_isStartOnLoad = true;

    void StartLoop() {
        m_isEnabled = true;
        Setup();
        m_colourTweener->Start(Color(1, 1, 1, m_startAlpha), Color(1, 1, 1, m_targetAlpha), m_fadeDuration,
                               [this] { OnFadeEnd(); });
        UpdateTextColour();
    }
    void Setup() {
        SetupTextComponent();
        if (!m_colourTweener) m_colourTweener.emplace(MakeColourTweener());
    }
    void OnFadeEnd() {
        m_colourTweener->StartReverse([this] { OnFadeEnd(); });
        UpdateTextColour();
    }

    virtual void SetupTextComponent() {}
    virtual void UpdateTextColour() {}

    bool IsLooping() const { return m_isEnabled; }
    T* TextComponent() const { return m_text.Get(); }

protected:
    void Start() override {
        if (m_isStartOnLoad) StartLoop();
        else Setup();
    }
    void Update() override {
        if (!m_isEnabled) return;
        m_colourTweener->Update(this->gameObject().GetWorld().GetTime().deltaTime);
        UpdateTextColour();
    }

    Ref<T> m_text;
    std::optional<Tweener<Color>> m_colourTweener;
    bool m_isEnabled = false;
};

} // namespace game
