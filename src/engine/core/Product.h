#pragma once
// The name the program runs under, for what the system keeps under it: the data and cache folders
// ($XDG_DATA_HOME/<name>, $XDG_CACHE_HOME/<name>) and the installed assets (<prefix>/share/<name>).
// The App sets it from its options (AppOptions::name), tools at their start; until then it is the
// file name of the running program.
#include <string>

namespace engine {

class Product {
public:
    static const std::string& Name();
    static void SetName(std::string name);
};

} // namespace engine
