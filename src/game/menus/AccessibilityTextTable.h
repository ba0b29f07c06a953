#pragma once
// The accessibility page's texts of one language ("Accessibility" in each text folder): row r is the
// text of Row r. The actions' rows follow engine::Action's order from LookUp.
#include "game/persistence/ICsvDataTable.h"
#include "game/persistence/MenuTextData.h"

#include <cstdint>

namespace game {

class AccessibilityTextTable : public ICsvDataTable<MenuTextData> {
public:
    enum class Row : int32_t {
        Title = 0,
        Controls = 1,
        Waiting = 2,
        Cancel = 3,
        Reset = 4,
        LookUp = 5,
        LookDown = 6,
        LookLeft = 7,
        LookRight = 8,
        Confirm = 9,
        Back = 10,
        Pause = 11,
        Fullscreen = 12,
        Walk = 13,
        Recentre = 14,
        TextSize = 15,
        Normal = 16,
        Large = 17,
        Largest = 18,
        Subtitles = 19,
        On = 20,
        Off = 21,
        SubtitleBackground = 22,
        None = 23,
        Band = 24,
        Box = 25,
        ReduceMotion = 26,
        LookSpeed = 27,
        InvertLook = 28,
        HoldToPause = 29,
        LookButton = 30,
        Hold = 31,
        Toggle = 32,
        Seconds = 33,
        NotBound = 34,
        CancelHint = 35,
        DisplayTab = 36, // the page's tabs: Controls (row 1), Display, Look
        LookTab = 37,
        Max = 38,
    };
    static constexpr const char* FILE_NAME = "Accessibility";

    std::string GetFileName() const override { return FILE_NAME; }
    const std::string& GetMessage(Row row) const { return GetData(static_cast<int>(row)).Message(); }

    // The text of the player's language (the table is read again when the language changed).
    static const std::string& Text(Row row);
};

} // namespace game
