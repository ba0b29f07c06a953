// The table-backed texts with the packaged tables: what they show, the Chinese spacing.
#include "UiFixture.h"
#include "engine/app/Device.h"
#include "engine/ui/Text.h"
#include "game/foundation/LocalData.h"
#include "game/persistence/GameData.h"
#include "game/persistence/TableManager.h"
#include "game/persistence/UIMainMenuText.h"
#include "game/persistence/UIMessageText.h"
#include "game/persistence/UITempleNameText.h"
#include "game/persistence/UITextSetup.h"

#include <optional>

using namespace engine;
using game::MessageDataTable;
using Msg = MessageDataTable::MessageType;
using ui_test::UiTest;

namespace {
// Each test calls StartWith first and then Make, because the text components take their words from
// the tables that belong to the game data.
class TableTexts : public UiTest {
protected:
    game::LocalData* local = nullptr;
    void StartWith(SystemLanguage language) {
        // The language has to be set before the data objects are created, so that they start up in
        // it.
        Device::SetLanguageOverride(language);
        auto* data = world.CreateObject("GameData");
        data->AddComponent<game::GameData>();
        local = &data->AddComponent<game::LocalData>();
        world.StepFrames(1);
    }
    // The override is static and outlives the test, so it would otherwise set the language of the
    // tests that follow.
    void TearDown() override { Device::SetLanguageOverride(std::nullopt); }
    // A text element with the component T, its fields set before it wakes.
    template <class T, class F> Text& Make(F&& configure, bool outline = false) {
        // While this scope is open the new components don't wake. It sits in an optional so that
        // reset can end it after configure has set the fields and before the frame is stepped.
        std::optional<World::ConstructionScope> building(world);
        auto* o = Element("Label", {0, 0}, {400, 100});
        auto& text = o->AddComponent<Text>();
        if (outline) o->AddComponent<Outline>();
        configure(o->AddComponent<T>());
        building.reset();
        world.StepFrames(1);
        return text;
    }
};
} // namespace

TEST_F(TableTexts, MessageTextsShowTheirRowAndFollowALanguageChange) {
    StartWith(SystemLanguage::English);
    game::UIMessageText* comp = nullptr;
    Text& text = Make<game::UIMessageText>([&](auto& c) {
        c.m_messageType = Msg::Yes;
        comp = &c;
    });
    EXPECT_EQ(text.text(), "Yes");
    local->Language = game::GameDefine::Languages::German;
    // The order matters: the new language, then the tables in that language, then the text.
    // Reloading the message first would read the English row again.
    game::TableManager::Instance()->Reload();
    comp->ReloadMessage();
    EXPECT_EQ(text.text(), "Ja");
}

TEST_F(TableTexts, ATextSetupWritesConsecutiveRowsAndRemovesItself) {
    StartWith(SystemLanguage::English);
    Text& text = Make<game::UITextSetup>([](auto& c) {
        c.m_messageType = Msg::Yes;
        c.m_numberOfText = 2;
    });
    // Two rows from Yes onwards, each followed by a line feed, the last one included.
    EXPECT_EQ(text.text(), "Yes\nNo\n");
    EXPECT_EQ(text.gameObject().GetComponent<game::UITextSetup>(), nullptr);
}

TEST_F(TableTexts, AChineseDeviceSpacesTheLettersAndDropsTheOutline) {
    StartWith(SystemLanguage::ChineseSimplified);
    // The last argument gives the label an outline, so that there is one to switch off.
    Text& text = Make<game::UIMessageText>([](auto& c) { c.m_messageType = Msg::Yes; }, true);
    EXPECT_EQ(text.text(), "是");
    auto* spacing = text.gameObject().GetComponent<LetterSpacing>();
    ASSERT_NE(spacing, nullptr);
    EXPECT_EQ(spacing->spacing, 15);
    // The outline component stays on the object and is only disabled.
    EXPECT_FALSE(text.gameObject().GetComponent<Outline>()->Enabled());
}

TEST_F(TableTexts, MenuTextsAndTempleNamesNeedTheMenuTables) {
    StartWith(SystemLanguage::Japanese);
    // The message tables are there from the start, but the temple names are not until LoadMenuText
    // has run, and using them earlier throws.
    EXPECT_THROW(Make<game::UITempleNameText>([](auto& c) { c.m_messageType = 0; }), std::logic_error);
    game::TableManager::Instance()->LoadMenuText();
    Text& name = Make<game::UITempleNameText>([](auto& c) { c.m_messageType = 0; });
    // Comparing with the table keeps the test valid when a temple is renamed.
    EXPECT_EQ(name.text(), game::TableManager::Instance()->TempleNameTable()->GetName(0));
    Text& menu = Make<game::UIMainMenuText>([](auto& c) { c.m_messageType = game::MenuTextTable::MessageType::Ok; });
    EXPECT_FALSE(menu.text().empty());
}
