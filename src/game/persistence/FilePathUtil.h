#pragma once
// Joins path pieces with "/" the way every save path of the game is built.
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace game {

class FilePathUtil {
public:
    // Skips missing and empty pieces; a piece starting with "/" replaces what came before; a "/" is
    // put between pieces unless the result already ends with one; backslashes become "/".
    static std::string Combine(const std::vector<std::optional<std::string>>& args);
    static std::string Combine(std::initializer_list<std::string> args);
};

} // namespace game
