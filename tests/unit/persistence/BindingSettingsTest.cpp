// The player's keys and pad buttons in Settings.csv: what the player bound is read and written back, a
// file without the rows gives the default bindings, a name the game does not know is reported and
// keeps the default; and an unknown setting is reported once, not once per reading of the file.
#include "TestSupport.h"

#include "engine/app/Device.h"
#include "engine/core/Log.h"
#include "game/persistence/PlayerSettings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

using engine::Action;
using engine::Bindings;
using engine::Key;
using engine::PadButton;
using game::PlayerSettings;

namespace {

int WarningsWith(const std::string& part) {
    int n = 0;
    for (const auto& l : engine::Log::Captured())
        n += l.level == engine::LogLevel::Warning && l.text.find(part) != std::string::npos;
    return n;
}

TEST(BindingSettings, WhatThePlayerBoundIsReadAndWrittenBack) {
    const Bindings b = PlayerSettings::Parse("bind.confirm,K\npad.back,y\nbind.look_left,A\n").bindings;
    EXPECT_EQ(b.KeyOf(Action::Confirm), Key::K);
    EXPECT_EQ(b.PadOf(Action::Back), PadButton::Y);
    EXPECT_EQ(b.PadOf(Action::Walk), PadButton::B); // Y changed hands
    EXPECT_EQ(b.KeyOf(Action::LookLeft), Key::A);
    PlayerSettings::Values v;
    v.bindings = b;
    const std::string text = PlayerSettings::Format(v);
    EXPECT_EQ(PlayerSettings::Parse(text).bindings, b);
    EXPECT_EQ(text.find("bind.pause"), std::string::npos) << "a default binding is not written:\n" << text;
}

// Whatever the player binds reads back the same after a restart: the file keeps the bindings as they
// are, not the changes that made them (replayed, pause on Up moved back onto Up as well).
TEST(BindingSettings, EveryRunOfChoicesReadsBackAsItWasLeft) {
    using Choice = std::pair<Action, Key>;
    const std::vector<std::vector<Choice>> runs = {
        {{Action::Pause, Key::Up}},
        {{Action::Back, Key::Up}},
        {{Action::LookUp, Key::Escape}},
        {{Action::Confirm, Key::Escape}, {Action::Pause, Key::Return}},
        {{Action::Pause, Key::P}, {Action::Back, Key::Up}, {Action::Walk, Key::P}},
    };
    for (const auto& run : runs) {
        Bindings b;
        std::string trace;
        for (const auto& [action, key] : run) {
            b.BindKey(action, key);
            trace += std::string(engine::ActionName(action)) + "=" + std::string(engine::KeyName(key)) + " ";
        }
        SCOPED_TRACE(trace);
        EXPECT_TRUE(b.IsConsistent());
        PlayerSettings::Values v;
        v.bindings = b;
        EXPECT_EQ(PlayerSettings::Parse(PlayerSettings::Format(v)).bindings, b) << PlayerSettings::Format(v);
    }
}

TEST(BindingSettings, AFileWithoutBindingsGivesTheDefaults) {
    EXPECT_TRUE(PlayerSettings::Parse("Language,de\nViewDuration,15\n").bindings.IsDefault());
    EXPECT_EQ(PlayerSettings::Format({}).find("bind."), std::string::npos);
}

TEST(BindingSettings, AnUnknownNameOrActionIsReportedAndKeepsTheDefault) {
    const struct {
        const char* row;
        const char* warning;
    } cases[] = {
        {"bind.confirm,Kay", "Settings row 1: bind.confirm is an SDL key name (such as K or Return), not 'Kay'"},
        {"bind.back,Enter", "Settings row 1: bind.back is an SDL key name (such as K or Return), not 'Enter'"},
        {"pad.back,B", "Settings row 1: pad.back is an SDL game controller button name (such as a or dpup), not 'B'"},
        {"bind.jump,K", "Settings row 1: unknown action 'jump' in bind.jump"},
        {"pad.,a", "Settings row 1: unknown action '' in pad."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        engine::Log::StartCapture();
        const auto v = PlayerSettings::Parse(std::string(c.row) + "\nbind.pause,P\n");
        Bindings expected;
        expected.BindKey(Action::Pause, Key::P);
        EXPECT_EQ(v.bindings, expected);
        EXPECT_EQ(WarningsWith(c.warning), 1);
        engine::Log::StopCapture();
    }
}

TEST(BindingSettings, AnUnknownSettingIsReportedOnceAtStart) {
    testing_support::HeadlessWorld hw; // its own data folder
    std::ofstream(engine::Device::PersistentDataPath() / PlayerSettings::FILE_NAME) << "colour_scheme,dark\nWindowX,10\n";
    engine::Log::StartCapture();
    // The window's early read comes first, then the game's own.
    EXPECT_EQ(PlayerSettings::RememberedWindow(), std::nullopt);
    EXPECT_EQ(WarningsWith("unknown setting colour_scheme"), 0);
    PlayerSettings::Parse("colour_scheme,dark\nWindowX,10\n");
    EXPECT_EQ(WarningsWith("unknown setting colour_scheme"), 1);
    EXPECT_EQ(WarningsWith("need all of WindowX"), 1);
    engine::Log::StopCapture();
}

} // namespace
