/*
 * Ends the program in child processes and checks the exit code and error text: no reason gives 0,
 * a + gives the number after it, Terminating gives 254 and the other reasons 255, while core
 * aborts.
 */
#include "core/log.h"

#include <gtest/gtest.h>

#include <csignal>
#include <new>

using testing::ExitedWithCode;

TEST(Quit, TheReasonDecidesTheExitCode) {
    argv0 = "quellor";
    EXPECT_EXIT(quit(), ExitedWithCode(0), "^$");
    EXPECT_EXIT(quit("+3"), ExitedWithCode(3), "^$");
    EXPECT_EXIT(quit("Terminating"), ExitedWithCode(254), "Terminating");
    EXPECT_EXIT(quit_fmt("No %s", "luck"), ExitedWithCode(255), "^quellor: No luck\nquellor: Quitting!\n$");
    EXPECT_EXIT(core("Broken"), testing::KilledBySignal(SIGABRT), "Broken");
}

TEST(Quit, TheHookMayFreeTheReason) {
    static std::string buffer(100, 'x');
    // The hook frees the buffer that the reason came from, so quit needs its own copy to print it
    // afterwards.
    quit_aux = [](QuitReason) { std::string().swap(buffer); };
    EXPECT_EXIT(quit(buffer), ExitedWithCode(255), "x{100}");
}

TEST(Quit, AFailedAllocationEndsTheProgram) {
    // The sanitizer's allocator does not call the handler itself.
    quit_when_out_of_memory();
    EXPECT_EXIT(std::get_new_handler()(), ExitedWithCode(255), "Out of Memory!");
}
