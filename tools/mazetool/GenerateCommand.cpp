// mazetool generate [--seed N]: a procedural maze, as Automatic mode makes it, written as a map table.
#include "Command.h"

#include "engine/core/Random.h"
#include "game/foundation/CSVReader.h"
#include "game/maze/GenerateMaze.h"
#include "game/maze/MapValidator.h"

#include <iostream>
#include <random>

namespace {

// Seeds the engine's random generator, lets a maze generate itself and prints it as table text.
// Seeding has to come before the maze object is created, or the seed could not decide its shape.
// Words other than --seed are ignored.
int Run(const mazetool::Args& args) {
    uint64_t seed = std::random_device{}();
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--seed") continue;
        int value = 0;
        if (i + 1 >= args.size() || !game::CSVReader::TryParseInt(args[i + 1], value) || value < 0) {
            std::cerr << "mazetool generate: --seed needs a whole number of 0 or more\n";
            return 2;
        }
        // With several --seed options the last one counts.
        seed = static_cast<uint64_t>(value);
    }
    engine::Random::Seed(seed);
    game::GenerateMaze maze;
    // The seed used is printed too, so a maze from a random seed can be made again.
    std::cout << "// generated maze, seed " << seed << "\n" << game::ToTableText(game::MapData(maze.autoMazeNode_));
    return 0;
}

const mazetool::Registration reg{"generate", "generate [--seed N]", &Run};

} // namespace
