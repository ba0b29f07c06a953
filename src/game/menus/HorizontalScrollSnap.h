#pragma once
// Turns a horizontal scroll view into a strip of whole pages: a swipe or a button moves to the next
// or previous page with an ease-in-out-sine animation, a short drag springs back to the closest
// page, and an optional row of bullet toggles shows the page. The scroll view is the one on the
// same object; its content holds one child per page.
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ScrollRect.h"
#include "game/foundation/Engine.h"
#include "game/foundation/Timer.h"

#include <vector>

namespace game {

class HorizontalScrollSnap : public Component,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler,
                             public engine::IEndDragHandler {
public:
    // Scene-configured.
    Ref<SceneObject> Pagination;
    Ref<SceneObject> NextButton;
    Ref<SceneObject> PrevButton;
    bool UseFastSwipe = true;
    int FastSwipeThreshold = 100;
    int _startingScreen = 1;
    float m_scrollDuration = 0.5f;
    Event<> m_onPageChangeEvent;

    void Setup();
    // The view or its pages changed size: the page positions are worked out again and the current
    // page is put in view at once.
    void Relayout();
    void NextScreen(bool isSkipAnimation);
    void PreviousScreen();
    void NextScreenCommand();
    void PrevScreenCommand();
    int CurrentScreen() const;
    void ChangeBulletsInfo(int currentScreen);
    void DistributePages();
    void OnScreenChange() { m_onPageChangeEvent.Invoke(); }
    static Vec3 EaseInOutSine(const Vec3& start, const Vec3& end, float value);
    static Vec3 FindClosestFrom(const Vec3& start, const std::vector<Vec3>& positions);
    bool RestrictMovement();

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    int Direction() const { return m_direction; }
    bool IsBeingDragged() const { return m_isBeingDragged; }
    int CurrentPage() const { return _currentScreen; }
    int PageCount() const { return _screens; }
    bool IsAnimating() const { return _lerp; }
    const std::vector<Vec3>& Positions() const { return _positions; }
    bool LastDragWasSwipe() const { return fastSwipe; }

protected:
    void Start() override;
    void Update() override;

private:
    Vec3 ContentPosition() const;
    void SetContentPosition(const Vec3& p);
    void BeginAnimation(int direction, bool fromContent);

    Ref<SceneObject> _screensContainer;
    int _screens = 1;
    bool _fastSwipeTimer = false;
    int _fastSwipeCounter = 0;
    int _fastSwipeTarget = 30;
    std::vector<Vec3> _positions;
    Ref<engine::ScrollRect> _scroll_rect;
    Vec3 _lerp_target{0, 0, 0};
    bool _lerp = false;
    int _containerSize = 0;
    bool _startDrag = true;
    Vec3 _startPosition{0, 0, 0};
    int _currentScreen = 0;
    float m_lerpFactor = 7.5f;
    bool m_isSetupOnStart = false;
    Timer m_timer;
    bool m_hasStarted = false;
    int m_direction = 0;
    bool m_isBeingDragged = false;
    bool fastSwipe = false;
    bool m_buttonsWired = false;
};

} // namespace game
