/*
 * Turns relative resource paths into files under an ordered list of root folders, and keeps what
 * was loaded in one cache shared by the whole program. LoadText builds a key from a kind prefix
 * and the path, and only on a cache miss does its loader call Resolve and read the file. Changing
 * the roots leaves the cache alone, so a path already loaded keeps giving the old asset until it
 * is dropped.
 */
#include "engine/resources/Resources.h"

#include "engine/core/Product.h"

#include <fstream>
#include <sstream>

namespace engine {
namespace {

// An installed program finds its assets in <prefix>/share/<product> beside its <prefix>/bin, so it runs
// from any prefix; a program run from the build folder uses the build's generated and packaged assets.
std::vector<std::filesystem::path> DefaultPaths() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // Two steps up from the program file: /opt/x/bin/app gives /opt/x/share/<product>.
        std::filesystem::path installed = exe.parent_path().parent_path() / "share" / Product::Name();
        if (std::filesystem::is_directory(installed, ec)) return {std::move(installed)};
    }
    return {WAYMARK_GENERATED_ASSETS, WAYMARK_PACKAGED_ASSETS};
}

std::vector<std::filesystem::path>& Paths() {
    static std::vector<std::filesystem::path> paths = DefaultPaths();
    return paths;
}

} // namespace

void Resources::SetSearchPaths(std::vector<std::filesystem::path> roots) { Paths() = std::move(roots); }
const std::vector<std::filesystem::path>& Resources::SearchPaths() { return Paths(); }
void Resources::AddSearchPath(std::filesystem::path root) {
    for (const auto& p : Paths())
        if (p == root) return;
    Paths().push_back(std::move(root));
}
void Resources::ResetSearchPaths() { Paths() = DefaultPaths(); }

// Entries have lost their type, and LoadCached casts them back unchecked, so a key must always be
// used with the same asset type; the kind prefix sees to that.
std::map<std::string, std::shared_ptr<void>, std::less<>>& Resources::Cache() {
    static std::map<std::string, std::shared_ptr<void>, std::less<>> cache;
    return cache;
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path,
                                                        const std::vector<std::string>& extensions) {
    // Resource paths are relative and never climb out of their folder.
    std::filesystem::path rel(path);
    if (path.empty() || rel.is_absolute()) return std::nullopt;
    for (const auto& part : rel)
        if (part == "..") return std::nullopt;
    // Folders come before extensions: a .txt in the first root wins over a .csv in the second.
    for (const auto& root : Paths()) {
        for (const auto& ext : extensions) {
            std::filesystem::path candidate = root / (std::string(path) + ext);
            std::error_code ec;
            if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
        }
    }
    return std::nullopt;
}

std::shared_ptr<const TextAsset> Resources::LoadText(std::string_view path) {
    const std::string key = "text:" + std::string(path);
    return LoadCached<const TextAsset>(key, [&]() -> std::shared_ptr<const TextAsset> {
        // A null result is not cached, so a missing file is looked for again at the next call.
        auto file = Resolve(path, {".csv", ".txt", ""});
        if (!file) return nullptr;
        std::ifstream in(*file, std::ios::binary);
        if (!in) return nullptr;
        std::ostringstream ss;
        ss << in.rdbuf();
        auto asset = std::make_shared<TextAsset>();
        asset->path = std::string(path);
        asset->file = *file;
        asset->text = ss.str();
        return asset;
    });
}

void Resources::Release(std::string_view path) {
    auto& cache = Cache();
    for (auto it = cache.begin(); it != cache.end();) {
        std::string_view key = it->first;
        size_t colon = key.find(':');
        // Matches what follows the first colon, so every kind cached under this path goes.
        if (colon != std::string_view::npos && key.substr(colon + 1) == path)
            it = cache.erase(it);
        else
            ++it;
    }
}

void Resources::UnloadUnused() {
    auto& cache = Cache();
    for (auto it = cache.begin(); it != cache.end();) {
        // A count of 1 is the cache's own reference.
        if (it->second.use_count() == 1)
            it = cache.erase(it);
        else
            ++it;
    }
}

size_t Resources::CachedCount() { return Cache().size(); }

} // namespace engine
