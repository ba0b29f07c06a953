#pragma once
// What the player must know about their files, said in the game and not only in the log: a result
// or setting that could not be written, a damaged file set aside, settings reset to the defaults, a
// level that could not be built. Whoever meets the problem posts a notice; the notice board
// (menus/NoticeBoard) shows it where the player is, one at a time, in the player's language.
// A notice is said once a run (the same failure again, a file per page damaged, adds nothing);
// only a lost result is told every time, since each one is another level's.
#include "game/persistence/MessageDataTable.h"

#include <exception>
#include <optional>

namespace game {

class Notices {
public:
    using Row = MessageDataTable::MessageType;
    struct Notice {
        Row headline;
        std::optional<Row> reason; // why, when the system said something a player can act on
        bool operator==(const Notice&) const = default;
    };

    static void Post(Row headline, std::optional<Row> reason = std::nullopt);
    // A failed write: the reason is read from the error (a full disc, a folder that may not be written).
    static void PostFailure(Row headline, const std::exception& error);
    // The next notice to show, taken off the list.
    static std::optional<Notice> TakeNext();
    static bool HasPending();
    // Forgets everything (a new run, a test).
    static void Reset();

    // The reason a player can act on for a failed write, if any.
    static std::optional<Row> ReasonOf(const std::exception& error);
};

} // namespace game
