// mazetool view: the maze a map table builds, in a window, as the game draws it. Stand at a
// viewpoint (--from N) or look from above (--above); drag with the mouse to look round, W/S or the
// up/down arrows to walk, A/D to step sideways, the left/right arrows to turn, Escape to leave.
// With --screenshot the picture of a moment is written and the window closes (works under xvfb-run).
#include "Command.h"
#include "MapFile.h"

#include "scenes/maze/MazePreview.h"
#include "art/RoomModel.h"
#include "engine/app/App.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/maze/Room.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

namespace mazetool {
namespace {

using engine::Input;
using engine::Key;
using engine::Vec2;
using engine::Vec3;

// What Parse hands to Run. An unset from means that no viewpoint was asked for, which Run treats
// differently from a viewpoint that doesn't exist; from and above are never both set in a returned
// value.
struct ViewOptions {
    std::string file;
    std::optional<int> from;
    bool above = false;
    bool reverse = false;
    std::optional<std::string> screenshot;
};

// Reads the command line; on a mistake returns nothing and says why.
std::optional<ViewOptions> Parse(const Args& args, std::string& error) {
    ViewOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Fetches the word after an option and moves the loop's own index onto it, so the loop
        // doesn't read it again as a file name. The reference a still names the option after the
        // move, because args itself doesn't change.
        auto value = [&](const char* what) -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                error = a + " needs " + what;
                return std::nullopt;
            }
            return args[++i];
        };
        if (a == "--from") {
            auto v = value("a viewpoint ID");
            if (!v) return std::nullopt;
            try {
                size_t used = 0;
                o.from = std::stoi(*v, &used);
                // stoi stops at the first character it can't use: for "3x" it returns 3 with used
                // at 1 of 2. The throw sends that case to the same handler as text without a
                // number or a number out of range.
                if (used != v->size()) throw std::invalid_argument(*v);
            } catch (const std::exception&) {
                error = "--from takes a viewpoint ID (a whole number), not '" + *v + "'";
                return std::nullopt;
            }
        } else if (a == "--above") {
            o.above = true;
        } else if (a == "--reverse") {
            o.reverse = true;
        } else if (a == "--screenshot") {
            auto v = value("a PNG file name");
            if (!v) return std::nullopt;
            o.screenshot = *v;
        } else if (a.rfind("--", 0) == 0) {
            error = "unknown option " + a;
            return std::nullopt;
        } else if (o.file.empty()) {
            o.file = a;
        } else {
            error = "one map file only (got '" + o.file + "' and '" + a + "')";
            return std::nullopt;
        }
    }
    // Checked after the loop because the options may come in any order.
    if (o.file.empty()) error = "no map file given";
    else if (o.from && o.above) error = "--from and --above exclude each other";
    else return o;
    return std::nullopt;
}

// Walking and looking round. Starts facing the viewpoint's doorway once the rooms are built.
class ViewerControl : public engine::Component {
public:
    // The room whose doorway is faced on the first frame; stays null in the view from above.
    game::Room* facing = nullptr;
    // True for walking at eye height, false for panning and zooming over the map.
    bool fly = true;
    // Degrees. In walking mode they are the source of the camera's rotation, which is overwritten
    // from them each frame.
    float yaw = 0, pitch = 0;

protected:
    void Update() override {
        const float dt = gameObject().GetWorld().GetTime().deltaTime;
        if (m_first) {
            m_first = false;
            // The yaw is taken on the first update and not when the scene is set up, since the
            // rooms are not yet built then.
            if (facing) yaw = scenes::maze::ViewYawOf(*facing);
            // Without this the first frame would measure the mouse movement from (0, 0), and a
            // button already held would swing the view.
            m_lastMouse = Input::MousePosition();
        }
        if (Input::GetKeyDown(Key::Escape)) gameObject().GetWorld().RequestQuit();
        const Vec2 mouse = Input::MousePosition();
        if (Input::GetMouseButton(engine::MouseButton::Left)) {
            // A quarter of a degree per pixel: a drag of 40 pixels to the right turns the view by
            // 10 degrees.
            yaw += (mouse.x - m_lastMouse.x) * 0.25f;
            // The limit of 85 degrees keeps the view short of straight up or down, where yaw would
            // turn into roll.
            pitch = std::clamp(pitch - (mouse.y - m_lastMouse.y) * 0.25f, -85.0f, 85.0f);
        }
        // Stored on every frame, with or without the button, so that a new drag starts from the
        // current position and not from where the last one ended.
        m_lastMouse = mouse;
        if (Input::GetKey(Key::Left)) yaw -= 90 * dt;
        if (Input::GetKey(Key::Right)) yaw += 90 * dt;
        auto& t = transform();
        if (fly) {
            t.SetEulerAngles(Vec3(pitch, yaw, 0));
            // The directions use the yaw without the pitch, so walking stays level while looking
            // up or down.
            const Vec3 forward = engine::math::Euler(0, yaw, 0) * engine::math::Forward;
            const Vec3 right = engine::math::Euler(0, yaw, 0) * engine::math::Right;
            // Units per second times the frame time, so the pace doesn't depend on the frame rate.
            const float speed = (Input::GetKey(Key::LeftShift) ? 8.0f : 3.0f) * dt;
            Vec3 move{0};
            if (Input::GetKey(Key::W) || Input::GetKey(Key::Up)) move += forward;
            if (Input::GetKey(Key::S) || Input::GetKey(Key::Down)) move -= forward;
            if (Input::GetKey(Key::D)) move += right;
            if (Input::GetKey(Key::A)) move -= right;
            t.SetPosition(t.Position() + move * speed);
        } else {
            // From above: arrows and WASD pan, the mouse wheel zooms.
            auto* cam = gameObject().GetComponent<engine::Camera>();
            // The pan speed grows with the visible height, so the map crosses the window at the
            // same pace at any zoom.
            const float speed = (cam ? cam->orthographicSize : 10.0f) * dt;
            Vec3 move{0};
            if (Input::GetKey(Key::W) || Input::GetKey(Key::Up)) move.z += speed;
            if (Input::GetKey(Key::S) || Input::GetKey(Key::Down)) move.z -= speed;
            if (Input::GetKey(Key::D)) move.x += speed;
            if (Input::GetKey(Key::A)) move.x -= speed;
            t.SetPosition(t.Position() + move);
            // One step of the wheel changes the size by a tenth, for example from 10 to 9. The
            // floor of 2 also stops a fast scroll from making the size zero or negative.
            if (cam) cam->orthographicSize = std::max(2.0f, cam->orthographicSize * (1.0f - Input::ScrollDelta().y * 0.1f));
        }
    }

private:
    bool m_first = true;
    Vec2 m_lastMouse{0};
};

int Run(const Args& args) {
    std::string error;
    const auto opt = Parse(args, error);
    if (!opt) {
        std::cerr << "mazetool view: " << error << "\n";
        return 2;
    }
    // Read before the window exists, so a file that can't be loaded ends the command without
    // opening one.
    const game::MapData map = ReadMap(opt->file, opt->reverse);

    engine::AppOptions appOptions;
    appOptions.title = "Waymark maze viewer - " + opt->file;
    if (opt->screenshot) {
        appOptions.screenshot = *opt->screenshot;
        appOptions.frames = 30; // long enough for the rooms to build and the torches to settle
    }
    // The viewer is silent: keep the sound system away from the audio device.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::App app(appOptions);
    if (!app.Init(error)) {
        std::cerr << "mazetool view: " << error << "\n";
        return 1;
    }
    engine::World& w = app.GetWorld();
    int result = 0;
    // The callback captures by reference and runs inside LoadSceneNow below, while Run's locals
    // still exist. It can't return a value, so it reports an unknown viewpoint through result.
    w.RegisterScene(0, "MazeView", [&](engine::Scene&) {
        const scenes::maze::MazePreview maze = scenes::maze::BuildMazePreview(w, map);
        auto* camObj = w.CreateObject("Main Camera");
        camObj->SetTag(engine::Camera::kMainTag);
        auto& cam = camObj->AddComponent<engine::Camera>();
        art::ApplyTempleAtmosphere(*w.GetModule<engine::Renderer>(), &cam);
        auto& control = camObj->AddComponent<ViewerControl>();
        if (opt->above || maze.viewpoints.empty()) {
            if (!opt->above && !opt->from) std::cerr << "mazetool view: the map has no viewpoints; showing it from above\n";
            scenes::maze::ViewFromAbove(w, cam, maze, 1280.0f / 720.0f);
            control.fly = false;
            // A viewpoint was asked for on a map that has none: that is a mistake, not a reason to
            // show the map from above.
            if (!opt->above && opt->from) result = -1;
            return;
        }
        // Without --from the first viewpoint is used, so the search below can fail only for an ID
        // the user gave.
        const int wanted = opt->from.value_or(maze.viewpoints.front().id);
        auto vp = std::find_if(maze.viewpoints.begin(), maze.viewpoints.end(), [&](auto& v) { return v.id == wanted; });
        if (vp == maze.viewpoints.end()) {
            result = -1;
            return;
        }
        camObj->transform().SetPosition(vp->eye);
        // A near plane this close keeps walls from being cut open when the viewer walks right up
        // to them.
        cam.nearClip = 0.05f;
        control.facing = vp->room;
    });
    w.LoadSceneNow(0);
    if (result == -1) {
        // Reading from is valid here: result becomes -1 only when --from was given.
        std::cerr << "mazetool view: " << opt->file << " has no viewpoint " << *opt->from << "\n";
        return 2;
    }
    return app.Run();
}

const Registration reg{"view", "view FILE [--from N | --above] [--reverse] [--screenshot PNG]", &Run};

} // namespace
} // namespace mazetool
