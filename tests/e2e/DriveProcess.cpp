/*
 * Starts a program as a child whose standard input and output are both one end of a socket pair,
 * so a single descriptor here carries commands out and answers back. Standard error goes to a file
 * in the scratch folder instead. finish(), terminate() and kill() differ in how they end the
 * child, but all collect it through reap().
 */
#include "e2e/DriveProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include "engine/base/Json.h"

namespace orb {

DriveProcess::DriveProcess(const std::vector<std::string>& arguments, std::string_view program) {
    int ends[2] = {-1, -1};
    socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends);
    m_channel = Socket(ends[0]);
    const Socket childEnd(ends[1]);

    std::vector<std::string> words{builtProgramFolder() / program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // These pointers lead into `words`, which must stay unchanged until the spawn.
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    const std::string errorFile = m_scratch.path() / "errors";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, childEnd.descriptor(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, childEnd.descriptor(), STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT, 0600);
    EXPECT_EQ(posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ), 0) << words[0];
    posix_spawn_file_actions_destroy(&actions);
}

void DriveProcess::send(const std::string& commands) {
    m_channel.sendAll(asBytes(commands + '\n'));
}

std::string DriveProcess::readLine() {
    std::string line;
    // One byte at a time, so nothing after the newline is taken from the next call.
    for (char c = 0; ::read(m_channel.descriptor(), &c, 1) == 1 && c != '\n';) line += c;
    return line;
}

Json::Value DriveProcess::state() {
    send("state");
    return parseJson(readLine()).value_or(Json::Value());
}

int DriveProcess::finish() {
    ::shutdown(m_channel.descriptor(), SHUT_WR);
    return reap();
}

int DriveProcess::terminate() {
    if (m_pid > 0) ::kill(m_pid, SIGTERM);
    return reap();
}

void DriveProcess::kill() {
    if (m_pid > 0) ::kill(m_pid, SIGKILL);
    reap();
}

int DriveProcess::reap() {
    int status = 0;
    // The pid is cleared before the wait, so the destructor's kill() after a finish() signals
    // nothing.
    if (m_pid <= 0 || waitpid(std::exchange(m_pid, 0), &status, 0) < 0) return -1;
    // A child ended by SIGTERM, signal 15, gives 143.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace orb
