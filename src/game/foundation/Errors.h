#pragma once
// The errors the game raises to its callers: a malformed table cell or file, and a missing resource.
#include <stdexcept>
#include <string>

namespace game {

// A cell, table or file whose content does not have the expected form.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A packaged resource or a file that does not exist.
class MissingResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace game
