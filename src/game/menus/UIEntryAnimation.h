#pragma once
// Makes a UI element arrive: it slides from (or to) an offset, or grows or shrinks, while fading
// in after an optional wait (the wait runs only the first time). StartClose plays the entry in the
// reverse direction, fading out as it goes (a window shrinking away must not linger as an opaque
// speck at its end), and destroys a target when the scale ends. T is the graphic the fade colours.
// The fade tints: each graphic shows its own colour times the fade's (a white graphic takes the
// fade's colour as it is), so panels and labels keep the colours they were given.
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/ColorDefine.h"
#include "game/foundation/Engine.h"
#include "game/foundation/LocalData.h"
#include "game/foundation/Timer.h"
#include "game/foundation/Tweener.h"
#include "game/menus/TweenParam.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

template <class T> class UIEntryAnimation : public Component, public engine::MessageReceiver {
public:
    enum class MoveType : int { MoveFrom = 0, MoveTo = 1, Max = 2 };

    // Scene-configured.
    Ref<T> m_target;
    Vec2 m_location{0, 0};
    float m_duration = 0.5f;
    float m_waitDuration = 0;
    engine::EaseType m_easyType = engine::EaseType::EaseInSine;
    MoveType m_moveType = MoveType::MoveFrom;
    bool m_isOnEnable = false;
    bool m_isOnStart = false;
    bool m_isMove = true;
    bool m_isScale = false;
    bool m_isFade = true;
    engine::LoopType m_loopType = engine::LoopType::None;
    Ref<SceneObject> m_destroyTarget;
    Event<> m_onEntryEnd;

    bool IsTweenEnd = false;
    float TotalDuration() const { return m_duration + m_waitDuration; }

    void Initialize() {
        IsTweenEnd = false;
        if (!m_colourTweener) {
            Vec3 p = this->transform().LocalPosition();
            m_startPos = {p.x, p.y};
            m_colourTweener.emplace(MakeColourTweener());
            m_timer = Timer(m_waitDuration);
        }
        if (!m_target) m_target = this->gameObject().template GetComponent<T>();
        if (m_target && !m_targetColour) m_targetColour = m_target->color;
        if (!m_childUIElements) FindAllChildUI();
    }

    void StartCutIn() { Begin(ColorDefine::TRANSPARENT_WHITE, ColorDefine::WHITE); }
    void StartFadeOut() { Begin(ColorDefine::WHITE, ColorDefine::TRANSPARENT_WHITE); }
    void StartClose() { StartClose(nullptr); }
    void StartClose(SceneObject* destroyTarget) {
        IsTweenEnd = false;
        m_onEntryEnd.RemoveAllListeners();
        m_moveType = m_moveType == MoveType::MoveFrom ? MoveType::MoveTo : MoveType::MoveFrom;
        m_isDestroyOnEnd = true;
        if (destroyTarget) m_destroyTarget = destroyTarget;
        StartFadeOut();
    }
    void SetToMoveTo() { m_moveType = MoveType::MoveTo; }
    void SetToMoveFrom() { m_moveType = MoveType::MoveFrom; }
    void ClearEvents() { m_onEntryEnd.RemoveAllListeners(); }
    void SetupTypes(bool isMove, bool isScale, bool isFade) {
        m_isMove = isMove;
        m_isScale = isScale;
        m_isFade = isFade;
    }
    void FindAllChildUI() {
        m_childUIElements.emplace();
        m_childColours.clear();
        for (engine::Graphic* g : this->gameObject().template GetComponentsInChildren<engine::Graphic>(true)) {
            m_childUIElements->emplace_back(g);
            m_childColours.push_back(g->color);
        }
    }

    virtual void OnUpdate() {
        if (!m_timer.IsTimeUp()) {
            m_timer.Update(DeltaTime());
            if (!m_timer.IsTimeUp()) return;
        }
        if (m_colourTweener && m_colourTweener->IsActive) {
            m_colourTweener->Update(DeltaTime());
            UpdateColour();
        }
    }
    virtual void StartMove() {
        if (m_moveType == MoveType::MoveTo) MoveTo();
        else if (m_moveType == MoveType::MoveFrom) MoveFrom();
    }
    virtual void MoveFrom() {
        ResetPosition();
        engine::Tween::MoveFrom(this->gameObject(), Params(false));
    }
    virtual void MoveTo() {
        ResetPosition();
        engine::Tween::MoveTo(this->gameObject(), Params(false));
    }
    virtual void StartScale() {
        if (m_moveType == MoveType::MoveTo) ScaleTo();
        else if (m_moveType == MoveType::MoveFrom) ScaleFrom();
    }
    virtual void ScaleTo() { engine::Tween::ScaleTo(this->gameObject(), Params(true)); }
    virtual void ScaleFrom() { engine::Tween::ScaleFrom(this->gameObject(), Params(true)); }
    virtual void UpdateColour() {}
    virtual void OnTweenEnd() {
        IsTweenEnd = true;
        m_onEntryEnd.Invoke();
        if (m_isDestroyOnEnd && m_destroyTarget) this->gameObject().GetWorld().Destroy(m_destroyTarget.Get());
    }

    // The tweening facility's completion call by name.
    bool OnMessage(std::string_view name) override {
        if (name != "OnTweenEnd") return false;
        OnTweenEnd();
        return true;
    }

    const std::optional<Tweener<Color>>& ColourTweener() const { return m_colourTweener; }
    const Timer& WaitTimer() const { return m_timer; }

protected:
    void Start() override {
        Initialize();
        if (m_isOnStart) StartCutIn();
    }
    void OnEnable() override {
        Initialize();
        if (m_isOnEnable) StartCutIn();
    }
    void Update() override { OnUpdate(); }

    float DeltaTime() const { return this->gameObject().GetWorld().GetTime().deltaTime; }
    void ColourChildren(const Color& c) {
        if (!m_childUIElements) return;
        for (size_t i = 0; i < m_childUIElements->size(); ++i)
            if (auto& g = (*m_childUIElements)[i]) g->color = Tinted(m_childColours[i], c);
    }
    void ColourTarget(const Color& c) {
        if (m_target) m_target->color = Tinted(m_targetColour.value_or(ColorDefine::WHITE), c);
    }
    static Color Tinted(const Color& own, const Color& fade) {
        return {own.r * fade.r, own.g * fade.g, own.b * fade.b, own.a * fade.a};
    }

    std::optional<Tweener<Color>> m_colourTweener;
    std::optional<std::vector<Ref<engine::Graphic>>> m_childUIElements;
    std::vector<Color> m_childColours; // each graphic's own colour, as it was first found
    std::optional<Color> m_targetColour; // the target's own colour, as it was first found

private:
    void Begin(const Color& from, const Color& to) {
        if (!m_colourTweener) Initialize();
        if (m_isMove) StartMove();
        else if (m_isScale) StartScale();
        if (m_isFade) {
            m_colourTweener->Start(from, to, LocalData::CurrentAccessibility().FadeSeconds(m_duration), TweenType::Liner, nullptr);
            UpdateColour();
        }
    }
    void ResetPosition() {
        Vec3 p = this->transform().LocalPosition();
        this->transform().SetLocalPosition({m_startPos.x, m_startPos.y, p.z});
    }
    engine::TweenArgs Params(bool withCompletion) const {
        // With calmer motion a window or a text is in place at once; a looping pulse stays as it is.
        const bool once = m_loopType == engine::LoopType::None;
        const float time = once ? LocalData::CurrentAccessibility().MotionSeconds(m_duration) : m_duration;
        engine::TweenArgs a{{TweenParam::X, m_location.x},
                            {TweenParam::Y, m_location.y},
                            {TweenParam::Time, time},
                            {TweenParam::EaseType, m_easyType},
                            {TweenParam::IsLocal, true},
                            {TweenParam::LoopType, m_loopType}};
        if (withCompletion) a.Set(TweenParam::OnComplete, std::string("OnTweenEnd"));
        return a;
    }

    Timer m_timer;
    Vec2 m_startPos{0, 0};
    bool m_isDestroyOnEnd = false;
};

} // namespace game
