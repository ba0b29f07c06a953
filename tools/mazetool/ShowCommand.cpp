// mazetool show FILE [--reverse]: the maze drawn with box-drawing characters, then its tags.
#include "Command.h"
#include "MapFile.h"

#include "game/maze/RoomCodes.h"

#include <iostream>

namespace {

using game::Directions;

// Coordinates outside the map count as closed. The answer comes from this cell's room code alone;
// the neighbour on that side is not asked.
bool Opens(const game::MapData& map, int x, int y, Directions d) {
    if (x < 0 || y < 0 || x >= map.NumColumns() || y >= map.NumRows()) return false;
    return game::RoomCodeOf(map.GetData(x, y).Type).open.Has(d);
}

// Light box-drawing glyph by openings: bit 0 Up, 1 Right, 2 Down, 3 Left.
const char* Glyph(int bits) {
    // The index is the sum of the opening bits: Up and Right give 1 + 2 = 3, which is └, and all
    // four give 15, which is ┼. The order of the table must therefore follow the bits.
    static const char* glyphs[16] = {"·", "╵", "╶", "└", "╷", "│", "┌", "├", "╴", "┘", "─", "┴", "┐", "┤", "┬", "┼"};
    return glyphs[bits & 15];
}

// One letter per cell for its most telling tag.
char Mark(const game::MapData::CellData& c) {
    // The order of the tests is the ranking: a start cell that also holds viewpoint 3 shows S, and
    // the list under the drawing names both tags.
    if (c.IsStart()) return 'S';
    if (c.IsGoal()) return 'G';
    // A single column is free for the ID, so 0 to 9 show as a digit and other IDs as v.
    if (c.HasCameraLocator()) return c.LocatorID() >= 0 && c.LocatorID() <= 9 ? static_cast<char>('0' + c.LocatorID()) : 'v';
    if (c.HasUniqueObject()) return 'u';
    if (c.HasGhostLocator()) return 'm';
    return ' ';
}

int Run(const mazetool::Args& args) {
    const auto files = mazetool::Positional(args);
    if (files.size() != 1) {
        std::cerr << "usage: mazetool show FILE [--reverse]\n";
        return 2;
    }
    const game::MapData map = mazetool::ReadMap(files[0], mazetool::HasFlag(args, "--reverse"));
    // Each cell is drawn as its glyph and a tag letter; the corridors between cells as ─ and │.
    for (int y = 0; y < map.NumRows(); ++y) {
        // Each cell takes four columns in both strings: glyph, tag and two for the corridor in
        // line, the vertical bar and three spaces in below. The bar thus falls right under its
        // glyph.
        std::string line, below;
        for (int x = 0; x < map.NumColumns(); ++x) {
            const auto& c = map.GetData(x, y);
            int bits = 0;
            bits |= Opens(map, x, y, Directions::Up) ? 1 : 0;
            bits |= Opens(map, x, y, Directions::Right) ? 2 : 0;
            bits |= Opens(map, x, y, Directions::Down) ? 4 : 0;
            bits |= Opens(map, x, y, Directions::Left) ? 8 : 0;
            line += c.IsEmptyRoom() ? " " : Glyph(bits);
            line += Mark(c);
            // Only the Right and Down openings draw corridors, so each link between two cells is
            // drawn once, by its left or upper cell.
            line += (bits & 2) ? "──" : "  ";
            below += (bits & 4) ? "│   " : "    ";
        }
        std::cout << line << "\n" << below << "\n";
    }
    std::cout << "size: " << map.NumColumns() << " x " << map.NumRows() << ", views: " << map.NumberOfViews() << "\n";
    for (int y = 0; y < map.NumRows(); ++y)
        for (int x = 0; x < map.NumColumns(); ++x) {
            const auto& c = map.GetData(x, y);
            std::string tags;
            if (c.IsStart()) tags += " start";
            if (c.IsGoal()) tags += " goal";
            if (c.HasCameraLocator()) tags += " viewpoint " + std::to_string(c.LocatorID());
            if (c.HasUniqueObject()) tags += " unique " + std::to_string(c.UniqueObjectID());
            if (c.HasGhostLocator()) tags += " ghost " + std::to_string(c.GhostLocatorID());
            if (c.IsFlippedFloor) tags += " flipped-floor";
            // Cells without tags are left out, which keeps the list short on a large map.
            if (!tags.empty()) std::cout << "(" << x << "," << y << ") code " << c.Type << ":" << tags << "\n";
        }
    return 0;
}

const mazetool::Registration reg{"show", "show FILE [--reverse]", &Run};

} // namespace
