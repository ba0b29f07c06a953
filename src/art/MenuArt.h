#pragma once
// The menus' pictures, made in code: the temple at night behind the pages, the title plate, the
// panels of the windows, the mode icons, the viewpoint eye and the countdown ring.
#include "engine/ui/Image.h"
#include "game/foundation/GameDefine.h"

#include <memory>

namespace art {

using SpriteRef = std::shared_ptr<engine::UiSprite>;

// The temple under the night sky; variant 0 under a rising glow, variant 1 under the moon.
SpriteRef TempleBackdrop(int variant);
// A gold plate behind a page's temple name (variant 0 and 1 tinted apart).
SpriteRef TitlePlate(int variant);
// A rounded night-blue panel with a gold rim, nine-sliced.
SpriteRef Panel();
// A rounded sand button face, nine-sliced.
SpriteRef ButtonFace();
// The icon of a mode: lit gold with a check-mark badge when completed, a dim outline while not.
SpriteRef ModeIcon(game::GameDefine::GameMode mode, bool completed);
// The icon of the mode being played: lit gold, without the completion's badge.
SpriteRef PlayedModeIcon(game::GameDefine::GameMode mode);
SpriteRef EyeIcon();
SpriteRef CountdownRing();

} // namespace art
