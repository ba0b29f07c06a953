/*
 * Asks the device to open the configured address and logs a failure.
 */
#include "game/menus/OpenWebButton.h"
#include "engine/app/Device.h"

namespace game {

void OpenWebButton::OnClick() {
    if (!engine::Device::OpenURL(m_url)) Log::Warning("The web page {} could not be opened", m_url);
}

} // namespace game
