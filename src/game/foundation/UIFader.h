#pragma once
// Full-screen colour fades. (Skeleton: the fades arrive with the UI work.)
#include "game/foundation/Engine.h"

namespace game {

class IFader {
public:
    virtual ~IFader() = default;
};

class UIFader : public Component, public IFader {};

} // namespace game
