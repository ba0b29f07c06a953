#pragma once
// The resource store: packaged and generated assets loaded by path without extension, e.g.
// Resources::LoadText("Tables/LevelData"). Search order: the assets of an installed program
// (<prefix>/share/<product> beside its <prefix>/bin, core/Product.h) or else the build's generated and packaged assets,
// then the user's data folder (so maps drawn in the editor load like packaged ones).
// Loaded assets are cached; Release drops one, UnloadUnused drops every one nothing holds any more.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

struct TextAsset {
    std::string path; // resource path it was loaded by
    std::filesystem::path file;
    std::string text;
};

class Resources {
public:
    // The folders searched, in order. The defaults are the build's generated and packaged asset folders.
    static void SetSearchPaths(std::vector<std::filesystem::path> roots);
    static const std::vector<std::filesystem::path>& SearchPaths();
    static void AddSearchPath(std::filesystem::path root);
    static void ResetSearchPaths();

    // The file for a resource path, trying each extension in order in each folder.
    static std::optional<std::filesystem::path> Resolve(std::string_view path,
                                                        const std::vector<std::string>& extensions);

    // A text resource (".csv", ".txt" or no extension); nullptr when there is none.
    static std::shared_ptr<const TextAsset> LoadText(std::string_view path);

    // Generic cache for other asset kinds (audio clips, textures): `load` runs only on a miss.
    template <class T>
    static std::shared_ptr<T> LoadCached(const std::string& key, const std::function<std::shared_ptr<T>()>& load) {
        auto& cache = Cache();
        if (auto it = cache.find(key); it != cache.end()) return std::static_pointer_cast<T>(it->second);
        std::shared_ptr<T> asset = load();
        if (asset) cache[key] = std::const_pointer_cast<std::remove_const_t<T>>(asset);
        return asset;
    }

    // Drops one asset from the cache (holders keep their copy).
    static void Release(std::string_view path);
    // Drops every cached asset that nothing outside the cache holds.
    static void UnloadUnused();
    static size_t CachedCount();

private:
    static std::map<std::string, std::shared_ptr<void>, std::less<>>& Cache();
};

} // namespace engine
