#pragma once
// A score line: the message, then the stored record of the selected level, or, when the record is
// not wanted, the score the remaining time gives in time trial (and nothing in other modes).
#include "game/persistence/UIMessageText.h"

namespace game {

class UIScoreText : public UIMessageText {
public:
    bool m_isShowCurrentRecord = true; // scene-configured
    void SetupMessage(MessageDataTable::MessageType messageType) override;
};

} // namespace game
