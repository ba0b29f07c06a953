#include "game/gameflow/CameraLocator.h"

#include "engine/render/TextMesh.h"
#include "game/foundation/TransformExtension.h"
#include "game/gameflow/CameraLocatorUI.h"

namespace game {

void CameraLocator::CreateIcon(int number) {
    if (!m_uiTemplate) return;
    SceneObject* icon = gameObject().GetWorld().Instantiate(m_uiTemplate, &transform());
    if (!icon) return;
    TransformExtension::ResetLocal(icon->transform());
    if (auto* ui = icon->GetComponent<CameraLocatorUI>()) ui->Index = number;
}

void CameraLocatorUI::Start() {
    // The label is a 3D text, so every camera that sees it (the main one included) draws it.
    if (auto* text = gameObject().GetComponentInChildren<engine::TextMesh>(true)) text->SetText(std::to_string(Index));
}

} // namespace game
