#pragma once
// Builders hand each component the parts it works with. A part that is missing is the builder's
// own mistake: it stops the scene's build with a message naming the part (the game reports it and
// exits), instead of leaving a component to find nothing frames later.
#include <stdexcept>
#include <string>

namespace scenes {

template <class T> T& Required(T* part, const char* what) {
    if (!part) throw std::logic_error(std::string("The scene is built without ") + what);
    return *part;
}

} // namespace scenes
