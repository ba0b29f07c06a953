// mazetool mirror FILE: the table as Reverse mode reads it (mirrored left-right, no unique objects).
#include "Command.h"
#include "MapFile.h"

#include "game/maze/MapValidator.h"

#include <iostream>

namespace {

int Run(const mazetool::Args& args) {
    const auto files = mazetool::Positional(args);
    if (files.size() != 1) {
        std::cerr << "usage: mazetool mirror FILE\n";
        return 2;
    }
    std::cout << game::ToTableText(mazetool::ReadMap(files[0], true));
    return 0;
}

const mazetool::Registration reg{"mirror", "mirror FILE", &Run};

} // namespace
