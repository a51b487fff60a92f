#include "platform/process.h"

#include "core/text.h"
#include "platform/files.h"
#include "platform/program.h"
#include "platform/sockets.h"

#include <cerrno>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// Starts the program with all three standard streams on `stream`.
std::optional<pid_t> spawn(std::vector<std::string>& arguments, const std::string& folder, int stream) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    for (int standard : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_adddup2(&actions, stream, standard);
    }

    // In a session of its own it has no terminal to ask for a password on, and so reads its input.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    pid_t child = 0;
    const bool started = posix_spawn(&child, argv.front(), &actions, &attributes, argv.data(), environ) == 0;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (!started) return std::nullopt;
    return child;
}

bool ends_well(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

std::optional<std::string> find_program(std::string_view name) {
    for (const std::string& folder : split(environment_value("PATH"), ':')) {
        const std::string path = path_build(folder, name);
        if (check_file(path) && access(path.c_str(), X_OK) == 0) return absolute_path(path);
    }
    return std::nullopt;
}

std::optional<ProgramResult> run_program(std::vector<std::string> arguments, const std::string& folder,
                                         std::string_view input) {
    // Sockets, since a pipe would raise a signal when the program ends without reading its input.
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return std::nullopt;
    const Socket ours(ends[0]);
    const auto child = spawn(arguments, folder, ends[1]);
    close(ends[1]);
    if (!child) return std::nullopt;

    DgramWrite(ours.fd(), input);
    shutdown(ours.fd(), SHUT_WR);

    std::string output;
    char block[4096];
    for (int count; (count = DgramRead(ours.fd(), block)) > 0;) output.append(block, count);
    return ProgramResult{ends_well(*child), output};
}
