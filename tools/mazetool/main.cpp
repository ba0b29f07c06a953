// mazetool COMMAND ARGS...: validate, show, route, mirror and generate map tables.
#include "Command.h"
#include "MapFile.h"

#include "engine/core/Log.h"
#include "engine/core/Product.h"
#include "game/foundation/ProductName.h"

#include <algorithm>
#include <iostream>

namespace mazetool {

// Holds the table of commands and the helpers they share, and runs the command named by the first
// argument. The list is a static inside a function, so it exists as soon as the first registration
// asks for it, whatever order the files are initialised in. An exception that leaves a command is
// printed with the command's name and becomes exit code 1; wrong usage gives 2.
std::vector<Command>& Commands() {
    static std::vector<Command> commands;
    return commands;
}

bool HasFlag(const Args& args, const std::string& flag) { return std::find(args.begin(), args.end(), flag) != args.end(); }

// Drops just the words that begin with "--". The value of an option would stay in as a file name,
// so commands whose options take values read their arguments themselves.
std::vector<std::string> Positional(const Args& args) {
    std::vector<std::string> out;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i].rfind("--", 0) == 0) continue;
        out.push_back(args[i]);
    }
    return out;
}

game::CSVReader LoadTableFile(const std::string& path) {
    game::CSVReader reader("//", true);
    reader.Load(path);
    return reader;
}

game::MapData ReadMap(const std::string& path, bool reverse) {
    return game::MapData(LoadTableFile(path), reverse ? game::GameDefine::GameMode::Reverse : game::GameDefine::GameMode::Normal);
}

} // namespace mazetool

static int Usage(std::ostream& out) {
    out << "usage: mazetool COMMAND ARGS...\n";
    // A copy is sorted by name, because the order of registration across files is not fixed.
    auto commands = mazetool::Commands();
    std::sort(commands.begin(), commands.end(), [](auto& a, auto& b) { return a.name < b.name; });
    for (const auto& c : commands) out << "  mazetool " << c.usage << "\n";
    return 2;
}

int main(int argc, char** argv) {
    engine::Product::SetName(game::PRODUCT_NAME); // an installed mazetool finds the game's assets
    engine::Log::SetConsoleEnabled(false);
    if (argc < 2) return Usage(std::cerr);
    const std::string name = argv[1];
    if (name == "--help" || name == "-h" || name == "help") {
        // The 2 that Usage returns is for mistakes; help that was asked for succeeds with 0.
        Usage(std::cout);
        return 0;
    }
    for (const auto& c : mazetool::Commands())
        if (c.name == name) {
            try {
                // Skips the program and the command name, so args[0] is the command's first own
                // argument.
                return c.run(mazetool::Args(argv + 2, argv + argc));
            } catch (const std::exception& e) {
                std::cerr << "mazetool " << name << ": " << e.what() << "\n";
                return 1;
            }
        }
    std::cerr << "mazetool: unknown command '" << name << "'\n";
    return Usage(std::cerr);
}
