/*
 * Keeps the program's name in one static string, filled on first use from the /proc/self/exe link
 * target, or "program" if that cannot be read.
 */
#include "engine/core/Product.h"

#include <filesystem>

namespace engine {
namespace {
std::string& Stored() {
    static std::string name = [] {
        std::error_code ec;
        const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        return ec ? std::string("program") : exe.filename().string();
    }();
    return name;
}
} // namespace

const std::string& Product::Name() { return Stored(); }
void Product::SetName(std::string name) { Stored() = std::move(name); }

} // namespace engine
