// Kills a game at random moments while it saves, and saves onto a full disk; each next launch must find the last
// record written whole, or the one before it.
//
//   orbvale-save-crash KILLS SEED FOLDER
//
// Child processes run the two other forms, "save FOLDER [BYTES]" and "look FOLDER".
#include <fmt/core.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/AppManager.h"
#include "app/Core.h"
#include "engine/files/Files.h"
#include "engine/files/Preferences.h"

namespace {

using namespace orb;

/// A record whose gold and length follow from its save counter, so that a torn or mixed record shows.
std::int64_t goldFor(std::int64_t counter) {
    return counter * 7919 % 100000;
}
int openStagesFor(std::int64_t counter) {
    return 1000 + static_cast<int>(counter * 613 % 4000);
}
/// Bytes in a record of 1000 stages: two hexadecimal digits for each byte of the stage results alone.
constexpr rlim_t kShortestRecord = 2 * 9 * 1000;

void launchOn(const std::filesystem::path& folder) {
    files().setRoots({ORBVALE_ASSETS});
    if (!files().setWritableFolder(folder)) std::exit(3);
    startCore();
}

/// Saves for ever, or a few times onto a disk that holds only so many bytes more, telling the parent the counter of
/// each save that has returned.
int save(const std::filesystem::path& folder, std::optional<rlim_t> diskSpace) {
    if (diskSpace) {
        // Past the limit a write fails with EFBIG instead of killing the process.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{*diskSpace, *diskSpace};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
    }
    launchOn(folder);
    for (int saves = 0; !diskSpace || saves < 3; ++saves) {
        SaveData& record = saveData();
        const std::int64_t next = record.getSaveIdx() + 1;
        record.setAmount(WalletSlot::Gold, goldFor(next));
        app().m_openStageCount = openStagesFor(next);
        app().saveSaveData();
        const std::string line = fmt::format("{}\n", next);
        if (write(STDOUT_FILENO, line.data(), line.size()) < 0) return 3;
    }
    stopCore();
    return 0;
}

/// Prints the counter of the record that a launch finds, or fails if the record is not one that was saved.
int look(const std::filesystem::path& folder) {
    launchOn(folder);
    const SaveData& record = saveData();
    const std::int64_t counter = record.getSaveIdx();
    const bool whole = record.gold() == goldFor(counter) && app().m_openStageCount >= openStagesFor(counter);
    fmt::print("{}\n", counter);
    stopCore();
    return whole || counter <= 1 ? 0 : 4;
}

struct Child {
    pid_t pid = -1;
    FILE* output = nullptr;
};

Child start(const std::vector<std::string>& arguments) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) std::exit(3);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        std::vector<char*> argv;
        argv.reserve(arguments.size() + 1);
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv("/proc/self/exe", argv.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    return {pid, fdopen(pipeEnds[0], "r")};
}

/// The last counter that the child printed, or `none`.
std::int64_t lastNumber(FILE* output, std::int64_t none, bool untilEnd) {
    char line[64];
    while (std::fgets(line, sizeof line, output)) {
        none = std::strtoll(line, nullptr, 10);
        if (!untilEnd) break;
    }
    return none;
}

int statusOf(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

/// The counter that a fresh launch finds, or nothing if the launch failed.
std::optional<std::int64_t> relaunch(const std::string& self, const std::string& folder) {
    Child child = start({self, "look", folder});
    const std::int64_t found = lastNumber(child.output, -1, true);
    std::fclose(child.output);
    const int status = statusOf(child.pid);
    if (status != 0) fmt::print(stderr, "the launch after a save ended with status {}\n", status);
    return status == 0 ? std::optional(found) : std::nullopt;
}

bool expect(bool condition, const std::string& what) {
    if (!condition) fmt::print(stderr, "{}\n", what);
    return condition;
}

int run(const std::string& self, int kills, unsigned seed, const std::string& folder) {
    std::mt19937 random(seed);
    std::filesystem::create_directories(folder);
    std::int64_t saved = relaunch(self, folder).value_or(-1);
    int midSave = 0;
    if (!expect(saved >= 1, "a first launch has no save")) return 1;

    for (int kill = 0; kill < kills; ++kill) {
        Child child = start({self, "save", folder});
        // The first save shows that the launch is over and saving has begun.
        std::int64_t written = lastNumber(child.output, saved, false);
        usleep(std::uniform_int_distribution<useconds_t>(0, 20000)(random));
        ::kill(child.pid, SIGKILL);
        written = lastNumber(child.output, written, true);
        std::fclose(child.output);
        // It saves until it is killed: anything else that ended it, such as a sanitizer's report, is a fault.
        const int ended = statusOf(child.pid);
        if (!expect(ended == 128 + SIGKILL, fmt::format("kill {}: the game ended with status {} first", kill, ended))) {
            return 1;
        }
        // A save writes this file and then gives it the record's name, so only a kill in the middle leaves it. The next
        // launch removes it.
        const std::filesystem::path stray = std::filesystem::path(folder) / "vtsave0.sav.tmp";
        std::error_code ignored;
        midSave += std::filesystem::exists(stray, ignored);

        const std::optional<std::int64_t> found = relaunch(self, folder);
        if (!expect(!std::filesystem::exists(stray, ignored),
                    fmt::format("kill {}: the launch left {}", kill, stray.string()))) {
            return 1;
        }
        const bool kept = found && (*found == written || *found == written + 1);
        if (!expect(kept, fmt::format("kill {}: the last save written was {}, the launch found {}", kill, written,
                                      found.value_or(-1)))) {
            return 1;
        }
        saved = *found;

        if (kill % 10 == 0) {
            // The disk fills up somewhere inside the next record, however short that is.
            const rlim_t space = std::uniform_int_distribution<rlim_t>(0, kShortestRecord - 1)(random);
            Child full = start({self, "save", folder, std::to_string(space)});
            const std::int64_t claimed = lastNumber(full.output, saved, true);
            std::fclose(full.output);
            const int status = statusOf(full.pid);
            const std::optional<std::int64_t> after = relaunch(self, folder);
            if (!expect(status == 0 && after == saved,
                        fmt::format("full disk: status {}, the game went up to {}, the disk held {}, the launch found "
                                    "{}",
                                    status, claimed, saved, after.value_or(-1)))) {
                return 1;
            }
        }
    }
    fmt::print("{} kills, {} of them in the middle of a write, and {} full disks; the last launch found save {}\n",
               kills, midSave, (kills + 9) / 10, saved);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv, argv + argc);
    if (argc >= 3 && arguments[1] == "save") {
        return save(arguments[2], argc > 3 ? std::optional(std::stoull(arguments[3])) : std::nullopt);
    }
    if (argc == 3 && arguments[1] == "look") return look(arguments[2]);
    if (argc == 4) return run(arguments[0], std::stoi(arguments[1]), std::stoul(arguments[2]), arguments[3]);
    fmt::print(stderr, "usage: {} KILLS SEED FOLDER\n", arguments[0]);
    return 2;
}
