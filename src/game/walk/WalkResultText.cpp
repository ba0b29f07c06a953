/*
 * Formats a walk's score as two fixed lines and a last one, without a line break, for how it ended
 * and where it left the route.
 */
#include "game/walk/WalkResultText.h"

#include "game/walk/WalkTextTable.h"

#include <fmt/format.h>

namespace game {

std::string WalkResultText::Of(const WalkScore& s, float seconds, WalkEnd ending) {
    using Row = WalkTextTable::Row;
    const auto text = [](Row row) { return WalkTextTable::Text(row); };
    std::string out = fmt::format("{}: {} / {}  \u00B7  {}: {}\n", text(Row::Moves), s.movesTaken, s.routeMoves,
                                  text(Row::WrongTurns), s.wrongTurns);
    out += fmt::format("{}: {:.1f}{}  \u00B7  {}: {}\n", text(Row::Time), seconds, text(Row::Seconds), text(Row::Score),
                       s.score);
    // How it ended (unless at the goal), and where the walk left the route when it did.
    std::string ended;
    if (ending == WalkEnd::OutOfMoves) ended = text(Row::OutOfMoves);
    else if (ending == WalkEnd::GaveUp) ended = text(Row::GaveUp);
    else if (ending == WalkEnd::TimeUp) ended = text(Row::TimeUp);
    std::string where;
    // A walk that stopped early without a mistake gets no text here: after 4 correct moves of 10
    // the lists first differ at index 5, which is past the moves taken.
    if (!s.firstWrongStep) where = text(Row::PathWasRoute);
    else if (*s.firstWrongStep <= s.movesTaken) where = text(Row::LeftRouteAt) + std::to_string(*s.firstWrongStep);
    // The separator appears only between two texts that are both there.
    out += ended.empty() || where.empty() ? ended + where : ended + "  \u00B7  " + where;
    return out;
}

} // namespace game
