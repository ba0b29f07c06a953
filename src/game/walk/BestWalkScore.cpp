#include "game/walk/BestWalkScore.h"

#include "game/menus/LevelSelectButton.h"
#include "game/walk/Progress.h"
#include "game/walk/WalkTableText.h"

#include <filesystem>

namespace game {

std::optional<int> BestWalkScore::OfLevel(int level) {
    namespace fs = std::filesystem;
    static std::string readPath;
    static fs::file_time_type readTime;
    static std::uintmax_t readSize = 0;
    static std::vector<ProgressRow> rows;
    const std::string path = History::DefaultPath();
    std::error_code ec;
    const fs::file_time_type time = fs::last_write_time(path, ec);
    const std::uintmax_t size = ec ? 0 : fs::file_size(path, ec);
    if (path != readPath || time != readTime || size != readSize) {
        readPath = path, readTime = time, readSize = size;
        try {
            rows = Progress::Summarise(History::Read(path).attempts);
        } catch (const std::exception& e) {
            rows.clear(); // the Progress window and the next attempt tell the player
            Log::Warning("The level buttons show no best score: {}", e.what());
        }
    }
    return Progress::BestWalkScore(rows, level);
}

void BestWalkScore::Update() {
    auto* button = gameObject().GetComponent<LevelSelectButton>();
    SceneObject* label = m_label.Get();
    if (!button || !label) return;
    const std::optional<int> best = button->Level() > 0 ? OfLevel(button->Level()) : std::nullopt;
    if (best)
        if (auto* text = label->GetComponent<WalkTableText>()) text->SetSuffix(" " + std::to_string(*best));
    label->SetActive(best.has_value());
    SetEnabled(false);
}

} // namespace game
