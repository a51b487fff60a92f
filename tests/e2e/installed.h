// The real program, freshly installed into a temporary folder, on a desktop of its own.
#pragma once

#include "e2e/process.h"
#include "e2e/virtual_desktop.h"
#include "e2e/waiting.h"
#include "e2e/working_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using testing::HasSubstr;
using testing::Not;

constexpr auto MAIN = "Quellor";

class Installed : public testing::Test {
protected:
    Installed();
    ~Installed() override;

    /// Starts the program, without audio.
    void run(std::vector<std::string> arguments);
    void run_past_sound_hint(std::vector<std::string> arguments);

    /// Starts the stand-in server, and gives the address to join it by.
    std::string start_server();

    /// Points the settings to the stand-in's server list, as to a meta server. The program must not have run yet.
    void ask_server_for_list() const;

    /// What a window shows, read from its pixels: one line for each row. It must be in the default font.
    std::string text(std::string_view title = MAIN) const;
    void see(const std::string& wanted, std::string_view title = MAIN) const;

    /// Waits for a question in the main window, and types the answer.
    void answer(const std::string& question, std::string_view keys) const;

    /// Waits for a message box, and closes it.
    void dismiss(std::string_view caption) const;

    std::string setting(const char* section, const char* key) const;

    WorkingFolder folder;
    VirtualDesktop desktop{"xvfb.log"};
    std::optional<Process> server;
    int list_port = 0;
    std::optional<Process> client;
};
