// The writing half of the history kill trial: adds one attempt after another to a history file
// through the game's History, each attempt's route_moves its generation, and says on stdout what
// it is doing.
//   history_writer FILE FIRST [COUNT]
// Lines: "ready", then "start G" before adding generation G and "saved G" (or "failed G") after.
// COUNT 0 (the default) writes until killed. Exit status: 0, 1 when an append failed, 2 on a wrong call.
#include "engine/core/Log.h"
#include "game/walk/History.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

void Say(const std::string& line) {
    const std::string text = line + "\n";
    (void)::write(STDOUT_FILENO, text.data(), text.size());
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: history_writer FILE FIRST [COUNT]\n");
        return 2;
    }
    const std::string path = argv[1];
    const int first = std::atoi(argv[2]);
    const int count = argc == 4 ? std::atoi(argv[3]) : 0;
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    Say("ready");
    bool allSaved = true;
    for (int g = first; count == 0 || g < first + count; ++g) {
        game::Attempt a;
        a.dateTime = game::History::Now();
        a.level = "3";
        a.mode = "normal";
        a.check = g % 2 ? "walk" : "tell";
        a.viewTime = 30;
        a.routeMoves = g;
        if (g % 2) a.score = g % 1001;
        else a.answer = true;
        Say("start " + std::to_string(g));
        bool saved = true;
        try {
            game::History::Append(path, a);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            saved = false;
        }
        Say((saved ? "saved " : "failed ") + std::to_string(g));
        allSaved = allSaved && saved;
    }
    return allSaved ? 0 : 1;
}
