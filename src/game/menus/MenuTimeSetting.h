#pragma once
// The viewing-time bar: an arrow stepped along a bar over the choosable durations (−1: no limit);
// the choice is stored in the play settings on OK only.
#include "game/foundation/Engine.h"
#include "game/foundation/ListPosition.h"

#include <string>
#include <vector>

namespace engine {
class RectTransform;
class Text;
} // namespace engine

namespace game {

class MenuTimeSetting : public Component {
public:
    // Scene-configured.
    std::vector<int32_t> m_durationList;
    Ref<engine::RectTransform> m_bar;
    Ref<engine::Text> m_timeText;
    Ref<engine::RectTransform> m_arrow;
    std::string m_noLimitText;

    int CurrentDuration() const { return m_durationList.at(static_cast<size_t>(m_listPos.Index)); }
    int Index() const { return m_listPos.Index; }
    const std::vector<float>& Points() const { return m_points; }

    void OnNext();
    void OnBack();
    void OnSelectOk();
    void OnChangeTime();

protected:
    void Start() override;

private:
    void SetupPoints();
    void FindCurrentIndex();
    void SetArrowPositionFromIndex();
    void SetTimeText();
    std::vector<float> m_points;
    ListPosition m_listPos;
};

} // namespace game
