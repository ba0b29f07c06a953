#pragma once
// The main-menu texts of one language ("MainMenu"): row r is the text of MessageType r.
#include "game/persistence/ICsvDataTable.h"
#include "game/persistence/MenuTextData.h"

#include <cstdint>

namespace game {

class MenuTextTable : public ICsvDataTable<MenuTextData> {
public:
    enum class MessageType : int32_t {
        Editor = 0,
        Movie = 1,
        Training = 2,
        Normal = 3,
        TimeTraial = 4,
        Extra = 5,
        FirstTimeMessage = 6,
        PreLevel = 7,
        AfterLevel = 8,
        NormalDescription = 9,
        TimeTraialDescription = 10,
        ExtraDescription = 11,
        CreditDirector = 12,
        CreditProgrammer = 13,
        CreditPhysical = 14,
        CreditArt = 15,
        CreditArtHelp = 16,
        CreditSound = 17,
        CreditVoiceTitle = 18,
        CreditMale0 = 19,
        CreditAnyubis0 = 20,
        CreditFemale0 = 21,
        ModeButton = 22,
        CreditButton = 23,
        Random = 24,
        Config = 25,
        TimeConfig = 26,
        TimeConfigDescription = 27,
        Seconds = 28,
        Ok = 29,
        Generate = 30,
        PrivacyPolicy = 31,
        Language = 32,
        MusicVolume = 33,
        EffectsVolume = 34,
        VoiceVolume = 35,
        Endless = 36,      // the endless tutorial's button
        QuitQuestion = 37, // the main menu's "Quit the game?" and its answers
        Yes = 38,
        No = 39,
        Quit = 40,         // the main menu's quit entry
        Max = 41,
    };
    static constexpr const char* FILE_NAME = "MainMenu";

    std::string GetFileName() const override { return FILE_NAME; }
    const std::string& GetMessage(int index) const { return GetData(index).Message(); }
    const std::string& GetMessage(MessageType type) const { return GetMessage(static_cast<int>(type)); }
};

} // namespace game
