// mazetool cull FILE --from N [--reverse]: what the player sees from viewpoint N. Builds the maze
// with the game's generator, room templates and physics in a headless world, runs the culling for
// that viewpoint exactly as the game does, and prints the rooms the rays hit, the gap rooms shown
// again and the rooms left visible, with a picture of the grid.
#include "Command.h"
#include "MapFile.h"

#include "engine/app/EngineModules.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/foundation/LocalData.h"
#include "game/foundation/TagDefine.h"
#include "game/gameflow/CameraLocator.h"
#include "game/maze/FixedMapGenerator.h"
#include "game/maze/Grid.h"
#include "game/maze/RoomDisabler.h"
#include "game/persistence/GameData.h"
#include "scenes/maze/MapGeneratorSetup.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <optional>

namespace {

// Builds the maze in a world without window or sound, lets the game's own culling run on it and
// reports the outcome as lists and as a grid. Control runs straight through Run: read the
// arguments, set the game mode, build the rooms, find the viewpoint, step physics until the cull
// ends, then print. The order matters, since each stage reads state the stage before it left in
// the world. Bad arguments exit with 2, a table the generator rejects or an unknown viewpoint with
// 1.
constexpr const char* kUsage = "usage: mazetool cull FILE --from N [--reverse]\n";
// Far more frames than a sweep that misses every ray needs.
constexpr int kFrameLimit = 5000;

// Each point brings its own leading space, so an empty list leaves just the label that the caller
// printed.
std::string Cells(const std::vector<game::Point>& points) {
    std::string out;
    for (const auto& p : points) out += " (" + std::to_string(p.X) + "," + std::to_string(p.Y) + ")";
    return out;
}

int Run(const mazetool::Args& args) {
    std::optional<std::string> file;
    std::optional<int> from;
    // The words are walked here instead of through Positional, which would take the number after
    // --from for a second file name. --reverse is passed over now and looked up with HasFlag
    // further down.
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--reverse") continue;
        if (args[i] == "--from") {
            int n = -1;
            // The conditional yields a temporary string whose life the reference extends, so v
            // stays valid when --from is the last word; it is then empty and gets refused.
            const std::string& v = i + 1 < args.size() ? args[i + 1] : std::string();
            const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            // The whole word must be a number: "3x" stops the parse before the x, "-1" parses but
            // is negative, and a number too large for int sets ec.
            if (v.empty() || ec != std::errc() || end != v.data() + v.size() || n < 0) {
                std::cerr << "mazetool cull: --from needs a viewpoint number (0, 1, ...), got '" << v << "'\n" << kUsage;
                return 2;
            }
            from = n;
            ++i;
        } else if (args[i].rfind("--", 0) == 0 || file) {
            std::cerr << "mazetool cull: unexpected argument '" << args[i] << "'\n" << kUsage;
            return 2;
        } else {
            file = args[i];
        }
    }
    if (!file || !from) {
        std::cerr << kUsage;
        return 2;
    }

    const game::CSVReader table = mazetool::LoadTableFile(*file);
    engine::World world;
    engine::AddEngineModules(world, engine::NullBackends());
    engine::SceneObject* data = world.CreateObject("GameData");
    auto& local = data->AddComponent<game::LocalData>();
    data->AddComponent<game::GameData>();
    // LoadTable takes no mode, so the mode is put in LocalData here, before the frames in which
    // the maze is built.
    local.GameMode = mazetool::HasFlag(args, "--reverse") ? game::GameDefine::GameMode::Reverse
                                                          : game::GameDefine::GameMode::Normal;
    scenes::maze::MapGeneratorOptions options;
    options.markers = false;
    // The generator's object starts inactive so that the table can be loaded before SetActive lets
    // it build. Activating it first would start it without the table.
    options.inactive = true;
    const scenes::maze::MapGeneratorParts parts = scenes::maze::BuildMapGenerator(world, options);
    game::FixedMapGenerator& generator = *parts.generator;
    game::Grid& grid = *parts.grid;
    engine::SceneObject* object = parts.object;
    generator.LoadTable(table);
    object->SetActive(true);
    world.StepFrames(2); // the generator builds the rooms, then the rooms build their models
    // Building happens during the frames above, so an error can be asked for only after them.
    if (!generator.LoadError().empty()) {
        std::cerr << *file << ": " << generator.LoadError() << "\n";
        return 1;
    }

    game::CameraLocator* locator = nullptr;
    // The search doesn't stop at a match: if two locators carry the same ID, the last one found is
    // used.
    for (auto* c : world.FindObjectsOfType<game::CameraLocator>(true))
        if (c->ID() == *from) locator = c;
    if (!locator) {
        std::cerr << *file << ": no viewpoint " << *from << " (the map has " << generator.NumberOfViews()
                  << ", numbered from 0)\n";
        return 1;
    }

    grid.DisableUnusedRooms(&locator->gameObject());
    int frames = 0;
    // The cull is spread over fixed steps, so the world must be stepped until the grid reports
    // that it is done. The limit guarantees an end; a frames figure below 5000 in the output means
    // that the cull finished by itself.
    while (grid.IsProcessing() && frames < kFrameLimit) {
        world.StepFixed();
        ++frames;
    }
    const game::RoomDisabler& disabler = *grid.Disabler();
    // The locator sits somewhere below its room, so the room is looked for on the root object. It
    // is null when the root carries no Room; the "viewpoint" line and the V are then left out.
    const game::Room* own = locator->gameObject().transform().Root().gameObject().GetComponent<game::Room>();

    std::vector<game::Point> visible;
    // Cells are read row by row, so the list is sorted by y and then x. A cell without a room is
    // skipped.
    for (int y = 0; y < grid.Height(); ++y)
        for (int x = 0; x < grid.Width(); ++x)
            if (const game::Room* r = grid.GetCell(x, y)->GetRoom(); r && r->gameObject().ActiveSelf())
                visible.emplace_back(x, y);

    if (own) std::cout << "viewpoint " << *from << " in room (" << own->Index().X << "," << own->Index().Y << ")\n";
    std::cout << "hit:" << Cells(disabler.LastHitRooms()) << "\n";
    std::cout << "gaps:" << Cells(disabler.LastGapRooms()) << "\n";
    std::cout << "visible:" << Cells(visible) << "\n";
    std::cout << "misses: " << disabler.LastMissCount() << ", frames: " << frames << "\n";

    // V the viewpoint's room, o hit, g gap shown again, . hidden, blank: no room.
    const auto has = [](const std::vector<game::Point>& v, game::Point p) {
        return std::find(v.begin(), v.end(), p) != v.end();
    };
    // Row 0 is printed first and each cell adds exactly one character, so the position in the line
    // is x. The first match wins: the viewpoint's own room shows V even if a ray hit it, and a
    // room in both lists shows o.
    for (int y = 0; y < grid.Height(); ++y) {
        std::string line;
        for (int x = 0; x < grid.Width(); ++x) {
            const game::Point p(x, y);
            const game::Room* r = grid.GetCell(x, y)->GetRoom();
            char c = ' ';
            if (r && own && r == own) c = 'V';
            else if (r && has(disabler.LastHitRooms(), p)) c = 'o';
            else if (r && has(disabler.LastGapRooms(), p)) c = 'g';
            else if (r) c = '.';
            line += c;
        }
        std::cout << "  " << line << "\n";
    }
    return 0;
}

const mazetool::Registration reg{"cull", "cull FILE --from N [--reverse]", &Run};

} // namespace
