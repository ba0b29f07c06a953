#pragma once
// What a scripted input source may ask of the world it drives, so that scripts name their targets
// instead of giving pixel positions: where a named control can be clicked, where a named object
// stands, where the main camera looks from, and whether the screen's layout holds. The input module knows nothing else of scenes;
// App sets the implementation that reads the real world (WorldTargets).
#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ScriptTargets {
public:
    // Whether a pointer press at a control's centre would reach it now.
    enum class Reach {
        Ok,              // the hit test there reaches the control and it is interactable
        Missing,         // no active object of that name
        NotOnScreen,     // not a control of a screen canvas, or its centre is off the screen
        Covered,         // the hit test there reaches something else (or nothing)
        NotInteractable, // reached, but the control (or a control it sits in) is not interactable
    };
    struct PointerTarget {
        Reach reach = Reach::Missing;
        Vec2 screen{0, 0};   // the centre in screen pixels (origin bottom-left), unless Missing
        std::string blocker; // Covered: the name of what the hit test reaches instead ("" for nothing)
    };
    // The screen's layout faults (every interactable control on the screen, no two overlapping, no
    // text past its rectangle). `coveredBy` names the layer lying over the controls (a fade) while
    // the screen cannot be checked yet.
    struct LayoutFindings {
        std::string coveredBy;
        std::vector<std::string> problems;
    };
    // The main camera: its world position and the world rotation of its parent (identity at the root).
    struct View {
        Vec3 position{0, 0, 0};
        Quat parentRotation{1, 0, 0, 0};
    };

    virtual ~ScriptTargets() = default;
    // The first active object named `name`, as the pointer would find its centre.
    virtual PointerTarget PointerTargetOf(std::string_view name) = 0;
    // The world centre of the first active object named `name`: a UI element's rectangle centre on a
    // world canvas, else the object's position.
    virtual std::optional<Vec3> WorldCentreOf(std::string_view name) = 0;
    virtual std::optional<View> MainView() = 0;
    virtual LayoutFindings CheckLayout() = 0;
};

} // namespace engine
