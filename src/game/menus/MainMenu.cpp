/*
 * Shows the first-start tips and picks which menu to build. MainMenu decides in Start whether this
 * is a first start, waits in Update until the fader is done, opens the window once and removes
 * itself. MenuDecider does its whole job in Start, choosing the template by whether a head-mounted
 * viewer is in use, and then removes itself too.
 */
#include "game/menus/MainMenu.h"

#include "engine/input/Input.h"
#include "game/foundation/TransformExtension.h"
#include "game/foundation/UIFader.h"
#include "game/menus/UIMenuWindowBase.h"
#include "game/persistence/GameData.h"
#include "game/persistence/TableManager.h"

namespace game {

void MainMenu::Start() {
    GameData* data = GameData::Instance();
    // Without game data or system data the start counts as a later one, and no tips appear.
    const bool first = data && data->SystemData() && data->SystemData()->IsFirstTime();
    m_state = first ? States::Initialize : States::Normal;
}

void MainMenu::Update() {
    if (m_state != States::Initialize || (m_fader && m_fader->IsFading())) return;
    CreateWindow();
    // Relies on CreateWindow having just set m_firstTimeWindow; if no window could be built, the
    // tutorial button stays where it is.
    if (m_tutorialButton && m_firstTimeWindow)
        if (auto* tips = m_firstTimeWindow->GetComponent<FirstTimeTipsWindow>()) tips->Borrow(*m_tutorialButton);
    m_state = States::Normal;
    World::Current().Destroy(this);
}

void MainMenu::CreateWindow() {
    Transform* target = m_windowSpawnTarget ? &m_windowSpawnTarget->transform() : nullptr;
    SceneObject* window = World::Current().Instantiate(m_firstTimeTipsWindowTemplate, target);
    if (!window) return;
    TransformExtension::ResetLocal(window->transform());
    m_firstTimeWindow = window;
    // A sibling index has meaning only among children of one parent, hence the comparison of
    // parents first.
    if (m_fader && m_fader->transform().Parent() == window->transform().Parent())
        m_fader->transform().SetSiblingIndex(window->transform().SiblingIndex());
}

void MenuDecider::Start() {
    const bool viewer = engine::Input::HeadMountedViewer();
    if (viewer) {
        engine::Input::SetGyroEnabled(false);
        if (SceneObject* gaze = m_viewerGaze.Get()) gaze->SetActive(true);
    }
    const Prefab& chosen = viewer ? m_3DMenuTemplate : m_UIMenuTemplate;
    if (SceneObject* menu =
            World::Current().Instantiate(chosen, &transform(), {0, 0, 0}, engine::math::Identity())) {
        // Puts the menu at this object's origin at full scale, whatever placement the template
        // carries.
        menu->transform().SetLocalPosition({0, 0, 0});
        menu->transform().SetLocalScale({1, 1, 1});
    }
    World::Current().Destroy(this);
}

} // namespace game
