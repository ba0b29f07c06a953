#pragma once
// A group of 3D texts and gaze targets that the player reads as one panel from where the main
// camera stands (a settings page floating in the head-mounted viewer's room). The layout check
// (ViewLayoutCheck.h) holds every active panel to what a screen's window is held to: looked at, each
// of its texts and targets lies whole in the view (one eye's half of the screen in the viewer), no two
// texts or two targets overlap, and no text runs past the width it wraps at.
#include "engine/core/Component.h"

namespace engine {

class ViewPanel : public Component {};

} // namespace engine
