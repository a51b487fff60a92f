/*
 * Forks a child whose two output streams go to one log file, which is read again by name each time
 * text is wanted. Once the child is reaped its wait status is kept, so exit_code() can be called
 * again and the destructor knows there is nothing left to kill.
 */
#include "e2e/process.h"

#include "e2e/waiting.h"
#include "platform/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

Process::Process(std::vector<std::string> command, std::filesystem::path log) : log(log) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int output = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    pid = fork();
    if (pid == 0) {
        // The kernel kills the child even if the test dies without running destructors.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execvp(arguments[0], arguments.data());
        // Reached when execvp fails; _exit skips the exit handlers and buffers inherited from the
        // test.
        _exit(127);
    }
    close(output);
    if (pid < 0) throw std::runtime_error("cannot start " + command[0]);
}

Process::~Process() {
    if (status) return;
    send_signal(SIGKILL);
    waitpid(pid, nullptr, 0);
}

std::string Process::output() const { return read_file(log.string()).value_or(""); }

std::string Process::first_line() const {
    await("a line in " + log.string(), [&] { return output().find('\n') != std::string::npos; });
    std::string text = output();
    return text.substr(0, text.find('\n'));
}

int Process::exit_code() {
    await("the end of " + log.stem().string(), [&] {
        // A child can be reaped once, so a stored status must stop further waitpid calls.
        if (int result; !status && waitpid(pid, &result, WNOHANG) == pid) status = result;
        return status.has_value();
    });
    return WIFEXITED(*status) ? WEXITSTATUS(*status) : 1000 + WTERMSIG(*status);
}

void Process::send_signal(int number) const { kill(pid, number); }
