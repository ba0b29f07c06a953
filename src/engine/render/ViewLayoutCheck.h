#pragma once
// The layout check of the panels in the 3D view (ViewPanel): what the main camera shows of each
// active one, projected as one eye sees it in the head-mounted viewer. One line per fault, naming
// the objects; nothing when every panel holds (or there is none, or no camera).
#include <string>
#include <vector>

namespace engine {

class World;

std::vector<std::string> CheckViewPanels(World& world);

} // namespace engine
