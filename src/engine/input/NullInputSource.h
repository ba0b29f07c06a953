#pragma once
// The input source of a run with no devices to read and no script (`--headless` alone): nothing is
// touched, pressed or turned.
#include "engine/input/Input.h"

namespace engine {

class NullInputSource final : public InputSource {
public:
    void Poll(InputState&, int, float) override {}
};

} // namespace engine
