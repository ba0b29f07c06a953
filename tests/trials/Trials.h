#pragma once
// The save-file trials of save_trials (and the history's kill trial): each prints its figures on stdout, says what went wrong on
// stderr and returns the number of failures.
#include <cstdint>
#include <filesystem>
#include <string>

namespace trials {

struct Options {
    std::filesystem::path work;   // a folder of the trials' own
    std::filesystem::path writer; // the save_writer program
    int kills = 1000;
    int historyKills = 200;
    int randomDamages = 10000;
    std::string damageFiles = "all"; // a save file's name, or all of them
    uint64_t seed = 18;
};

// A tmpfs that an interrupted earlier run left mounted in the work folder is unmounted.
void UnmountLeftovers(const Options& options);
int KillTrial(const Options& options);
int FullDiscTrial(const Options& options);
int DamageTrial(const Options& options);
int HistoryKillTrial(const Options& options);

} // namespace trials
