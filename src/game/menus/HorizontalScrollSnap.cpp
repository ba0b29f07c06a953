/*
 * Keeps a table of content positions, one per page, and moves the scroll view's content between
 * them. Setup fills the table by scrolling to each page and reading where the content lands. A
 * page change first moves _currentScreen, then either jumps or lets BeginAnimation set the target
 * that Update eases towards. A drag stops that slide, and OnEndDrag chooses between the
 * neighbouring page and the closest one. _currentScreen indexes the table, so page changes check
 * its bounds first.
 */
#include "game/menus/HorizontalScrollSnap.h"

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UISystem.h"
#include "game/foundation/LocalData.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

void HorizontalScrollSnap::Start() {
    _currentScreen = 0;
    _lerp = false;
    m_isBeingDragged = false;
    m_hasStarted = true;
    m_timer = Timer(m_scrollDuration);
    (void)_fastSwipeTarget;
    (void)m_lerpFactor;
    if (m_isSetupOnStart) Setup();
}

Vec3 HorizontalScrollSnap::ContentPosition() const {
    SceneObject* c = _screensContainer.Get();
    return c ? c->transform().LocalPosition() : Vec3(0, 0, 0);
}

void HorizontalScrollSnap::SetContentPosition(const Vec3& p) {
    if (SceneObject* c = _screensContainer.Get()) c->transform().SetLocalPosition(p);
}

void HorizontalScrollSnap::Setup() {
    // Called before Start, this only leaves a note for Start to do the set-up, since Start resets
    // the page and builds the timer.
    if (!m_hasStarted) {
        m_isSetupOnStart = true;
        return;
    }
    _scroll_rect = gameObject().GetComponent<engine::ScrollRect>();
    engine::ScrollRect* scroll = _scroll_rect.Get();
    if (!scroll || !scroll->content) {
        Log::Error("HorizontalScrollSnap: no scroll view with a content on \"{}\"", gameObject().Name());
        return;
    }
    _screensContainer = &scroll->content->gameObject();
    _screens = _screensContainer->transform().ChildCount();

    _positions.clear();
    float p0 = scroll->HorizontalNormalizedPosition();
    if (_screens > 1) {
        for (int i = 0; i < _screens; ++i) {
            // The content is really moved to each page to learn its position: with three pages and
            // p0 at 0, the stops are 0, 0.5 and 1.
            scroll->SetHorizontalNormalizedPosition(p0 + static_cast<float>(i) / static_cast<float>(_screens - 1));
            _positions.push_back(ContentPosition());
        }
        scroll->SetHorizontalNormalizedPosition(p0 + static_cast<float>(_startingScreen - 1) /
                                                         static_cast<float>(_screens - 1));
    } else if (_screens == 1) {
        // A single page stays where it is: it is the only position.
        _positions.push_back(ContentPosition());
    }
    // Needed before the next line, because CurrentScreen works the page out from this size.
    _containerSize = static_cast<int>(scroll->content->OffsetMax().x);
    ChangeBulletsInfo(CurrentScreen());

    // The buttons are wired once, so a second set-up does not make them jump two pages. They are
    // other objects: their clicks reach the strip only while it exists.
    if (!m_buttonsWired) {
        if (SceneObject* next = NextButton.Get())
            if (auto* b = next->GetComponent<engine::Button>())
                b->onClick.AddListener(engine::WhileAlive(*this, [this] { NextScreen(false); }));
        if (SceneObject* prev = PrevButton.Get())
            if (auto* b = prev->GetComponent<engine::Button>())
                b->onClick.AddListener(engine::WhileAlive(*this, [this] { PreviousScreen(); }));
        // Stays false while neither button is assigned, so a later Setup tries again.
        m_buttonsWired = NextButton || PrevButton;
    }
    m_direction = 0;
}

void HorizontalScrollSnap::Relayout() {
    engine::ScrollRect* scroll = _scroll_rect.Get();
    if (!scroll || !scroll->content || _screens < 1) return;
    // A running slide aims at a position of the old layout, so it is dropped.
    _lerp = false;
    _positions.clear();
    for (int i = 0; i < _screens; ++i) {
        if (_screens > 1) scroll->SetHorizontalNormalizedPosition(static_cast<float>(i) / static_cast<float>(_screens - 1));
        _positions.push_back(ContentPosition());
    }
    _containerSize = static_cast<int>(scroll->content->OffsetMax().x);
    _currentScreen = std::clamp(_currentScreen, 0, _screens - 1);
    SetContentPosition(_positions[static_cast<size_t>(_currentScreen)]);
}

// The caller has already moved _currentScreen and checked it against _positions. Without
// fromContent the slide starts at the _startPosition that OnBeginDrag stored. The event comes last
// so that its listeners can read the new page and Direction().
void HorizontalScrollSnap::BeginAnimation(int direction, bool fromContent) {
    _lerp = true;
    m_timer.Reset(); // a drag may have cut the last animation short
    _lerp_target = _positions[static_cast<size_t>(_currentScreen)];
    if (fromContent) _startPosition = ContentPosition();
    m_direction = direction;
    ChangeBulletsInfo(_currentScreen);
    m_onPageChangeEvent.Invoke();
}

void HorizontalScrollSnap::NextScreen(bool isSkipAnimation) {
    // Before Setup there is one page and an empty table, so nothing moves; at the last page the
    // call is ignored and no event is sent.
    if (_currentScreen >= _screens - 1 || _currentScreen + 1 >= static_cast<int>(_positions.size())) return;
    ++_currentScreen;
    // The jump leaves m_direction alone; right after Setup that is 0, which
    // LevelButtonRoot::OnPageChange relies on during its own set-up.
    if (isSkipAnimation) {
        SetContentPosition(_positions[static_cast<size_t>(_currentScreen)]);
        ChangeBulletsInfo(_currentScreen);
        m_onPageChangeEvent.Invoke();
        return;
    }
    BeginAnimation(+1, true);
}

void HorizontalScrollSnap::PreviousScreen() {
    if (_currentScreen <= 0 || _currentScreen - 1 >= static_cast<int>(_positions.size())) return;
    --_currentScreen;
    BeginAnimation(-1, true);
}

void HorizontalScrollSnap::NextScreenCommand() {
    if (_currentScreen >= _screens - 1 || _currentScreen + 1 >= static_cast<int>(_positions.size())) return;
    ++_currentScreen;
    BeginAnimation(+1, false);
}

void HorizontalScrollSnap::PrevScreenCommand() {
    if (_currentScreen <= 0 || _currentScreen - 1 >= static_cast<int>(_positions.size())) return;
    --_currentScreen;
    BeginAnimation(-1, false);
}

int HorizontalScrollSnap::CurrentScreen() const {
    engine::ScrollRect* scroll = _scroll_rect.Get();
    // Content no wider than one unit has no pages to tell apart.
    if (!scroll || !scroll->content || _containerSize <= 1) return 0;
    float x = std::abs(scroll->content->OffsetMin().x);
    // Keeps the result below the page count: with size 3000 and 4 pages, an offset of 1500 gives
    // page 2, and 3000 is cut to 2999, giving 3 instead of 4.
    x = std::clamp(x, 1.0f, static_cast<float>(_containerSize - 1));
    return static_cast<int>(x / static_cast<float>(_containerSize) * static_cast<float>(_screens));
}

void HorizontalScrollSnap::ChangeBulletsInfo(int currentScreen) {
    SceneObject* p = Pagination.Get();
    if (!p) return;
    for (int i = 0; i < p->transform().ChildCount(); ++i)
        if (auto* t = p->transform().GetChild(i)->gameObject().GetComponent<engine::Toggle>())
            t->SetIsOn(i == currentScreen);
}

void HorizontalScrollSnap::DistributePages() {
    SceneObject* c = _screensContainer.Get();
    if (!c) return;
    const float screenWidth = engine::UISystem::Get(gameObject().GetWorld()).ScreenSize().x;
    const Vec2 size = engine::RectOf(gameObject()).Rect().Size();
    float lastX = 0;
    for (int i = 0; i < c->transform().ChildCount(); ++i) {
        auto& page = engine::RectOf(c->transform().GetChild(i)->gameObject());
        lastX = static_cast<float>(i) * screenWidth;
        page.SetAnchoredPosition({lastX, 0});
        page.SetSizeDelta(size);
    }
    auto& content = engine::RectOf(*c);
    // With three pages on a screen 1000 wide, the pages sit at 0, 1000 and 2000, and the right
    // offset becomes 2000, the start of the last page.
    content.SetOffsetMax({lastX, content.OffsetMax().y});
}

Vec3 HorizontalScrollSnap::EaseInOutSine(const Vec3& start, const Vec3& end, float value) {
    float t = std::clamp(value, 0.0f, 1.0f);
    // The cosine falls from 1 to -1, so the movement is slow at both ends: from 0 to -800, t =
    // 0.25 gives about -117, 0.5 gives -400 and 1 gives -800.
    return start - (end - start) / 2.0f * (std::cos(std::numbers::pi_v<float> * t) - 1);
}

// An empty table gives the zero vector; of two equally near positions the earlier wins.
Vec3 HorizontalScrollSnap::FindClosestFrom(const Vec3& start, const std::vector<Vec3>& positions) {
    Vec3 closest{0, 0, 0};
    float best = std::numeric_limits<float>::infinity();
    for (const Vec3& p : positions) {
        float d = glm::length(start - p);
        if (d < best) {
            best = d;
            closest = p;
        }
    }
    return closest;
}

bool HorizontalScrollSnap::RestrictMovement() {
    Vec3 p = ContentPosition();
    // Going to the next page moves the content towards smaller x, so lying below the target means
    // it has overshot; direction 0 restricts nothing.
    if ((m_direction >= 1 && p.x < _lerp_target.x) || (m_direction < 0 && p.x > _lerp_target.x)) {
        SetContentPosition(_lerp_target);
        return true;
    }
    return false;
}

void HorizontalScrollSnap::Update() {
    if (_lerp) {
        m_timer.Update(gameObject().GetWorld().GetTime().deltaTime);
        // With calmer motion the pages switch: the strip is at its page at once, with no slide.
        if (LocalData::CurrentAccessibility().reduceMotion) m_timer.Update(m_timer.Duration());
        SetContentPosition(EaseInOutSine(_startPosition, _lerp_target, m_timer.CurrentTime() / m_timer.Duration()));
        if (m_timer.CurrentTime() >= m_timer.Duration()) {
            _lerp = false;
            m_direction = 0;
            m_timer.Reset();
            // Halts the scroll view's own motion, which could carry the content off the page just
            // reached.
            if (engine::ScrollRect* s = _scroll_rect.Get()) s->StopMovement();
        }
    }
    if (_fastSwipeTimer) ++_fastSwipeCounter;
}

void HorizontalScrollSnap::OnBeginDrag(engine::PointerEventData&) {
    // The swipe length is measured from here, and the slide after the release starts from here as
    // well.
    _startPosition = ContentPosition();
    m_isBeingDragged = true;
    _fastSwipeCounter = 0;
    _fastSwipeTimer = true;
}

void HorizontalScrollSnap::OnDrag(engine::PointerEventData& eventData) {
    // The finger takes over from a running slide; otherwise Update would pull the content back
    // each frame.
    _lerp = false;
    if (_startDrag) {
        OnBeginDrag(eventData);
        _startDrag = false;
    }
}

void HorizontalScrollSnap::OnEndDrag(engine::PointerEventData&) {
    _startDrag = true;
    engine::ScrollRect* scroll = _scroll_rect.Get();
    if (scroll && scroll->horizontal) {
        bool snap = true;
        if (UseFastSwipe) {
            fastSwipe = false;
            _fastSwipeTimer = false;
            // Positive when the content went left, towards the next page: from 0 to -150 gives
            // 150, over the default threshold of 100, so the page turns; 60 springs back.
            float d = _startPosition.x - ContentPosition().x;
            if (std::abs(d) > static_cast<float>(FastSwipeThreshold)) {
                fastSwipe = true;
                snap = false;
                if (d <= 0) PrevScreenCommand();
                else NextScreenCommand();
            }
        }
        if (snap) {
            _lerp = true;
            m_timer.Reset();
            _lerp_target = FindClosestFrom(ContentPosition(), _positions);
        }
    }
    m_isBeingDragged = false;
}

} // namespace game
