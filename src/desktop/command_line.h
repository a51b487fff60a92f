// The options and the server name that the program is started with.
#pragma once

#include <span>
#include <string>

struct CommandLine {
    std::string svname;         // empty when the player is to choose from the server list
    bool names_account = false; // -l has set nick and pass
};

/// Applies the options to the settings of this run; -h shows the usage and quits.
/// A password is wiped from the arguments, since other users can list them.
CommandLine read_command_line(std::span<char*> arguments);
