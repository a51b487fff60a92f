// Running other programs, never through a shell.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The full path of a program in one of the folders of PATH.
std::optional<std::string> find_program(std::string_view name);

struct ProgramResult {
    bool succeeded;
    std::string output; // standard output and standard error together
};

/// Runs a program in `folder`, apart from any terminal and with a few lines of `input`, and waits for it.
/// The first argument is the program's path. None when it cannot be started.
std::optional<ProgramResult> run_program(std::vector<std::string> arguments, const std::string& folder,
                                         std::string_view input = "");
