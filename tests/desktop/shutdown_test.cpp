/*
 * Checks the exit status, 0 without a reason and 255 with one, each in a child process.
 */
#include "desktop/shutdown.h"

#include "core/log.h"

#include <gtest/gtest.h>

namespace {

TEST(EarlyHooks, OnlyAQuitWithoutAReasonIsASuccess) {
    install_early_hooks();
    EXPECT_EXIT(quit(), testing::ExitedWithCode(0), "");
    // The escape character is dropped from the message, so the text cannot steer the terminal.
    EXPECT_EXIT(quit("No \033[2Jlibrary"), testing::ExitedWithCode(255), "No \\[2Jlibrary");
    EXPECT_EXIT(core("Broken"), testing::ExitedWithCode(255), "Broken");
}

} // namespace
