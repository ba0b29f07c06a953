/*
 * Builds a path by folding the pieces from left to right into one string, so {"a", "b/", "c"}
 * gives "a/b/c" and {"a", "/b", "c"} gives "/b/c".
 */
#include "game/persistence/FilePathUtil.h"

#include <algorithm>

namespace game {

static void Join(std::string& result, const std::string& piece) {
    if (piece.empty()) return;
    if (result.empty() || piece.front() == '/') {
        result = piece;
        return;
    }
    if (result.back() != '/') result += '/';
    result += piece;
}

std::string FilePathUtil::Combine(const std::vector<std::optional<std::string>>& args) {
    std::string result;
    for (const auto& piece : args)
        if (piece) Join(result, *piece);
    // Join looks for '/' alone, so backslashes count as ordinary characters until this last step.
    std::replace(result.begin(), result.end(), '\\', '/');
    return result;
}

std::string FilePathUtil::Combine(std::initializer_list<std::string> args) {
    std::string result;
    for (const auto& piece : args) Join(result, piece);
    std::replace(result.begin(), result.end(), '\\', '/');
    return result;
}

} // namespace game
