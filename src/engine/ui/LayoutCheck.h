#pragma once
// Checks the screen the player sees now by the UI's own rectangles: every interactable control
// fully on the screen (and not cut by the mask of the view it scrolls in), no two such controls
// overlapping, and no text whose laid-out lines reach past its rectangle.
//
// "The screen" is what lies on top: the elements from the last pointer-catching graphic that covers
// the whole screen (a window's dim layer, a fade) upwards, so the menu under an open window is not
// counted against the window. When such a layer lies over controls and has none of its own above it
// (a fade under way, a window still growing behind its shield), there is nothing to check yet and the
// report names that layer.
#include <string>
#include <vector>

namespace engine {

class World;

struct LayoutReport {
    std::string coveredBy;             // the layer over the controls while the screen cannot be checked
    std::vector<std::string> problems; // one line each, naming the elements
    bool Passed() const { return coveredBy.empty() && problems.empty(); }
};

LayoutReport CheckLayout(World& world);

} // namespace engine
