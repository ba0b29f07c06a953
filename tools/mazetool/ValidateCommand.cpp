// mazetool validate FILE...: every fault of each table, with file, row and column; exit 1 on any.
#include "Command.h"
#include "MapFile.h"

#include "game/foundation/Errors.h"
#include "game/maze/MapValidator.h"

#include <iostream>

namespace {

int Run(const mazetool::Args& args) {
    const auto files = mazetool::Positional(args);
    if (files.empty()) {
        std::cerr << "usage: mazetool validate FILE...\n";
        return 2;
    }
    int bad = 0;
    for (const std::string& file : files) {
        std::vector<game::MapFault> faults;
        try {
            faults = game::MapValidator::Validate(mazetool::LoadTableFile(file));
        } catch (const game::MissingResourceError& e) {
            faults.push_back({-1, -1, e.what()});
        }
        for (const auto& f : faults) {
            // Table errors already name the table, row and column.
            if (f.x >= 0) std::cout << file << ": row " << f.y << ", column " << f.x << ": " << f.message << "\n";
            else if (f.message.rfind(file, 0) == 0) std::cout << f.message << "\n";
            else std::cout << file << ": " << f.message << "\n";
        }
        if (faults.empty()) std::cout << file << ": ok\n";
        else ++bad;
    }
    return bad ? 1 : 0;
}

const mazetool::Registration reg{"validate", "validate FILE...", &Run};

} // namespace
