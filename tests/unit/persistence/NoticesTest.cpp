// The notices about the player's files: what a failure says, and that each is said once a run.
#include "game/persistence/Notices.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace {

using game::Notices;
using Row = Notices::Row;

// The errors are stored as exception pointers so that unrelated types can share one table. A case
// without a reason means the player is told of the failure with nothing added, as for EISDIR or a
// plain runtime_error.
TEST(Notices, TheReasonIsWhatAPlayerCanActOn) {
    const struct {
        std::exception_ptr error;
        std::optional<Row> reason;
    } cases[] = {
        {std::make_exception_ptr(std::system_error(ENOSPC, std::generic_category(), "write")), Row::ReasonDiscFull},
        {std::make_exception_ptr(std::system_error(EDQUOT, std::generic_category(), "write")), Row::ReasonDiscFull},
        {std::make_exception_ptr(std::system_error(EACCES, std::generic_category(), "create")), Row::ReasonNotWritable},
        {std::make_exception_ptr(std::system_error(EROFS, std::generic_category(), "create")), Row::ReasonNotWritable},
        {std::make_exception_ptr(std::filesystem::filesystem_error(
             "rename", std::make_error_code(std::errc::no_space_on_device))), Row::ReasonDiscFull},
        {std::make_exception_ptr(std::system_error(EISDIR, std::generic_category(), "replace")), std::nullopt},
        {std::make_exception_ptr(std::runtime_error("something else")), std::nullopt},
    };
    for (const auto& c : cases) {
        try {
            // Rethrowing brings back the stored dynamic type, and catching by reference keeps it,
            // so ReasonOf has to look past std::exception to reach the error code.
            std::rethrow_exception(c.error);
        } catch (const std::exception& e) {
            EXPECT_EQ(Notices::ReasonOf(e), c.reason) << e.what();
        }
    }
}

TEST(Notices, EachIsSaidOnceARunButEveryLostResultIsTold) {
    // Notices are kept in static state, so the test clears what earlier tests in the process may
    // have posted.
    Notices::Reset();
    Notices::Post(Row::NoticeSaveSetAside);
    Notices::Post(Row::NoticeSaveSetAside); // a second damaged page
    // PostFailure takes the error itself and works out the reason: ENOSPC comes out below as
    // ReasonDiscFull.
    Notices::PostFailure(Row::NoticeResultNotSaved, std::system_error(ENOSPC, std::generic_category(), "write"));
    // Notices come out in posting order, and the repeated post above has left a single entry.
    ASSERT_EQ(Notices::TakeNext(), (Notices::Notice{Row::NoticeSaveSetAside, std::nullopt}));
    ASSERT_EQ(Notices::TakeNext(), (Notices::Notice{Row::NoticeResultNotSaved, Row::ReasonDiscFull}));
    EXPECT_FALSE(Notices::HasPending());

    Notices::Post(Row::NoticeSaveSetAside); // already said, though no longer pending
    Notices::Post(Row::NoticeResultNotSaved, Row::ReasonDiscFull); // the next level's result
    EXPECT_EQ(Notices::TakeNext(), (Notices::Notice{Row::NoticeResultNotSaved, Row::ReasonDiscFull}));
    EXPECT_EQ(Notices::TakeNext(), std::nullopt);
    // Also forgets which notices were already said, so later tests can post them again.
    Notices::Reset();
}

} // namespace
