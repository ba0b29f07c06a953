#pragma once
// mazetool's commands. Each command lives in its own source file and registers itself:
//     static const mazetool::Registration reg{"name", "usage line", &Run};
// Run gets the arguments after the command name and returns the exit code.
#include <string>
#include <vector>

namespace mazetool {

using Args = std::vector<std::string>;
using CommandFn = int (*)(const Args& args);

struct Command {
    std::string name;
    std::string usage;
    CommandFn run;
};

std::vector<Command>& Commands();

struct Registration {
    Registration(std::string name, std::string usage, CommandFn run) {
        Commands().push_back({std::move(name), std::move(usage), run});
    }
};

// Shared helpers.
bool HasFlag(const Args& args, const std::string& flag);
// The arguments that are not flags (do not start with "--").
std::vector<std::string> Positional(const Args& args);

} // namespace mazetool
