/*
 * Queues notices on one board shared by the whole process, first in, first out. Post refuses
 * repeats and appends, PostFailure adds a reason read from the exception, and TakeNext removes
 * from the front.
 */
#include "game/persistence/Notices.h"

#include <algorithm>
#include <cerrno>
#include <deque>
#include <system_error>
#include <vector>

namespace game {

namespace {

struct Board {
    std::deque<Notices::Notice> pending;
    std::vector<Notices::Row> said;
};

Board& TheBoard() {
    static Board board;
    return board;
}

} // namespace

void Notices::Post(Row headline, std::optional<Row> reason) {
    Board& b = TheBoard();
    const bool repeats = headline == Row::NoticeResultNotSaved;
    // The said list is kept after TakeNext empties pending, so a headline already shown is still
    // refused; Reset clears both.
    if (!repeats && std::find(b.said.begin(), b.said.end(), headline) != b.said.end()) return;
    const Notice notice{headline, reason};
    // Headline and reason must both match: a second lost result with the same reason is dropped
    // while the first one waits.
    if (std::find(b.pending.begin(), b.pending.end(), notice) != b.pending.end()) return;
    b.said.push_back(headline);
    b.pending.push_back(notice);
}

void Notices::PostFailure(Row headline, const std::exception& error) { Post(headline, ReasonOf(error)); }

std::optional<Notices::Row> Notices::ReasonOf(const std::exception& error) {
    const auto* system = dynamic_cast<const std::system_error*>(&error);
    if (!system) return std::nullopt;
    const std::error_code code = system->code();
    // std::errc has no entry for an exceeded disc quota, so EDQUOT is compared by number.
    if (code == std::errc::no_space_on_device || code.value() == EDQUOT) return Row::ReasonDiscFull;
    if (code == std::errc::permission_denied || code == std::errc::operation_not_permitted ||
        code == std::errc::read_only_file_system)
        return Row::ReasonNotWritable;
    return std::nullopt;
}

std::optional<Notices::Notice> Notices::TakeNext() {
    Board& b = TheBoard();
    if (b.pending.empty()) return std::nullopt;
    Notice next = b.pending.front();
    b.pending.pop_front();
    return next;
}

bool Notices::HasPending() { return !TheBoard().pending.empty(); }

void Notices::Reset() { TheBoard() = {}; }

} // namespace game
