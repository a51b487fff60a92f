// A program that a test has started. It never outlives the test.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

class Process {
public:
    /// Both of its outputs go to `log`.
    Process(std::vector<std::string> command, std::filesystem::path log);
    Process(const Process&) = delete;
    ~Process();

    pid_t id() const { return pid; }
    std::string output() const;

    /// Waits for the line with which a server says that it is ready.
    std::string first_line() const;

    /// Waits for the end; a signal gives 1000 plus its number.
    int exit_code();

    void send_signal(int number) const;

private:
    pid_t pid;
    std::filesystem::path log;
    std::optional<int> status;
};
