/*
 * Drives the installed client from outside, as a player would: a test starts it, waits for text or
 * windows, sends input, closes windows or sends signals, and then looks at the exit code, the log
 * and the ini file. Since the client runs on its own, each step has to wait for the visible result
 * of the one before. The settings written at the end are read after exit_code() has returned.
 */
#include "e2e/installed.h"

#include "platform/files.h"

#include <csignal>

namespace {

using Start = Installed;
using std::filesystem::perms;

TEST_F(Start, TheFirstRunCreatesAPrivateIniFileAndTheEndWritesItBack) {
    run_past_sound_hint({"127.0.0.1"});
    answer("Name        :", "Marigold");
    see("Marigold");

    desktop.move(MAIN, 12, 34);
    desktop.close("Inventory");
    // close() merely sends a request. Waiting for its effect ensures that the client has dealt
    // with it before the main window is closed.
    await("the inventory to hide", [&] { return !desktop.shows("Inventory"); });
    desktop.close(MAIN);

    EXPECT_EQ(client->exit_code(), 0);
    EXPECT_EQ(setting("Main window", "PositionX"), "12");
    EXPECT_EQ(setting("Main window", "PositionY"), "34");
    EXPECT_EQ(setting("Main window", "Font"), "lib/xtra/font/8X13.FON");
    EXPECT_EQ(setting("Recall window", "Visible"), "1");
    EXPECT_EQ(setting("Choice window", "Visible"), "0");
    EXPECT_THAT(*read_file("quellor.ini"), HasSubstr("; Frames per second"));
    EXPECT_EQ(std::filesystem::status("quellor.ini").permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(Start, AClosedSubWindowStaysAwayUntilTheNextStart) {
    run_past_sound_hint({"127.0.0.1"});
    see("Name        :");
    desktop.close("Inventory");
    await("the inventory to go", [&] { return !desktop.shows("Inventory"); });

    // The sub-windows come back in their order, and the equipment is the last of them.
    desktop.minimise(MAIN);
    // Without this wait the next one could succeed at once, on the equipment window that had not
    // yet been hidden.
    await("the equipment to hide", [&] { return !desktop.shows("Equipment"); });
    desktop.restore();
    await("the equipment to return", [&] { return desktop.shows("Equipment"); });
    EXPECT_FALSE(desktop.shows("Inventory"));
    desktop.close(MAIN);
    EXPECT_EQ(client->exit_code(), 0);

    run({"127.0.0.1"});
    await("the inventory to return", [&] { return desktop.shows("Inventory"); });
    desktop.close(MAIN);
    EXPECT_EQ(client->exit_code(), 0);
}

TEST_F(Start, InstallingAgainKeepsThePlayersFiles) {
    for (auto file : {"quellor.ini", "lib/user/global.opt", "lib/game/r_info.txt"}) write_file(file, "mine");
    // The clock's epoch differs from the time stamp of the file to be installed, so the install
    // cannot take the changed file for an up-to-date one.
    std::filesystem::last_write_time("lib/game/r_info.txt", {});
    folder.install();
    EXPECT_EQ(read_file("quellor.ini"), "mine");
    EXPECT_EQ(read_file("lib/user/global.opt"), "mine");
    EXPECT_NE(read_file("lib/game/r_info.txt"), "mine");
}

TEST_F(Start, WithoutADisplayOnlyTheUsageCanBeHad) {
    unsetenv("DISPLAY");
    run({});
    // An exit status keeps its low eight bits, so exit(-1) arrives here as 255.
    EXPECT_EQ(client->exit_code(), 255);
    EXPECT_THAT(client->output(), HasSubstr("Cannot open a display"));

    run({"-h"});
    EXPECT_EQ(client->exit_code(), 0);
    EXPECT_THAT(client->output(), HasSubstr("\nUsage  : quellor [options] [servername]\n"));
}

TEST_F(Start, TheUsageComesInABoxAndAnExtensionIsNotPartOfTheIniFilesName) {
    std::filesystem::rename("quellor", "quellor.x86_64");
    client.emplace(std::vector<std::string>{"./quellor.x86_64", "-h"}, "client.log");
    dismiss("Warning");
    EXPECT_EQ(client->exit_code(), 0);
    EXPECT_THAT(client->output(), HasSubstr("disable client-side weather effects\n"));
    EXPECT_EQ(setting("Base", "HintSound"), "0");
}

TEST_F(Start, AnIncompleteProgramFolderIsAnError) {
    setenv("SDL_VIDEODRIVER", "dummy", true); // no boxes to close
    const std::pair<const char*, const char*> losses[] = {
        {"lib/xtra/font/8X13.FON", "Cannot find required file:\nlib/xtra/font/8X13.FON"},
        {"lib/text", "Cannot find required directory:\nlib/text"},
        {"quellor.ini.default", "Error: Neither "},
    };
    // Nothing is put back between rounds, so the losses add up and their order matters. In the
    // second round the font is still missing, yet the complaint must name lib/text; in the third,
    // both ini files are gone as well and that error must appear.
    for (auto [lost, complaint] : losses) {
        std::filesystem::remove("quellor.ini");
        std::filesystem::remove_all(lost);
        run({});
        EXPECT_EQ(client->exit_code(), 255);
        EXPECT_THAT(client->output(), HasSubstr(complaint));
    }
}

TEST_F(Start, ATerminationSignalEndsTheProgramInGoodOrder) {
    // The font named here does not exist. The client has to start with another one, and the name
    // it writes back at the end shows which.
    write_file("quellor.ini", "[Main window]\nFont = MISSING.FON\n");
    run_past_sound_hint({"127.0.0.1"});
    see("Name        :");
    client->send_signal(SIGTERM);
    EXPECT_EQ(client->exit_code(), 0);
    EXPECT_EQ(setting("Main window", "Font"), "lib/xtra/font/8X13.FON");
}

TEST_F(Start, ASignalEndsTheProgramWhileAWarningIsOpen) {
    run({"127.0.0.1"});
    see("supports music and sound effects!", "Warning");
    client->send_signal(SIGTERM);
    EXPECT_EQ(client->exit_code(), 0);
    EXPECT_EQ(setting("Main window", "Font"), "lib/xtra/font/8X13.FON");
}

TEST_F(Start, ASignalEndsTheProgramAndItsBoxBeforeThereAreWindows) {
    std::filesystem::remove_all("lib/text");
    run({});
    await("the box", [&] { return desktop.shows("Quitting"); });
    client->send_signal(SIGTERM);
    // Here the signal itself ends the process, giving 1000 + 15 = 1015, whereas the two tests
    // above expect an orderly exit with 0.
    EXPECT_EQ(client->exit_code(), 1000 + SIGTERM);
    await("the box to go", [&] { return !desktop.shows("Quitting"); });
}

TEST_F(Start, EnterDismissesABoxAndTheKeyboardReturnsToTheMainWindow) {
    run({"127.0.0.1"});
    see("sound effects!", "Warning");
    desktop.type("\r");
    see("Name        :");
    // No focus is set by the test: the keys go wherever the server's input focus is, so the name
    // appears only if the focus has left the box.
    desktop.type("Marigold");
    see("Marigold");
}

TEST_F(Start, TheSpaceThatDismissesABoxTypesNothingElsewhere) {
    run({"127.0.0.1"});
    see("sound effects!", "Warning");
    desktop.type(" ");
    see("Name        :");
    desktop.type("Ada");
    // If the space had also reached the name prompt, a second blank would stand before "Ada" and
    // this text would not match.
    see("Name        : Ada");
}

} // namespace
