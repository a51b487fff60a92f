/*
 * Works the account screen from both sides, with the server sending status packets and the player
 * typing a password change. The constructor opens the screen and takes the request for account
 * data out of the server's record, so later checks start from an empty one. Passwords leave the
 * client scrambled, which the simple scramble chosen here makes visible as upper case.
 */
#include "settings/account.h"

#include "console/macros.h"
#include "core/version.h"
#include "model/account.h"
#include "support/rig.h"

namespace {

struct AccountScreen : Playing {
    AccountScreen() {
        cfg_scramble = 0x20; // swaps the case of letters
        start(do_cmd_options_acc);
        EXPECT_EQ(server.received(), packet(PKT_ACCOUNT_INFO));
    }
};

TEST_F(AccountScreen, TheStatusFollowsTheServerWhileTheScreenIsOpen) {
    EXPECT_EQ(row(3), "  Retrieving data...");
    server.send(PKT_ACCOUNT_INFO, i16{1});
    EXPECT_EQ(row(3), "  Your account hasn't been validated.");
    server.send(PKT_ACCOUNT_INFO, i16{2});
    EXPECT_EQ(row(3), "  Your account is valid.");

    type("\e");
    // A status that arrives after the screen has closed must not be drawn over whatever is shown
    // now.
    server.send(PKT_ACCOUNT_INFO, i16{1});
    EXPECT_THAT(screen(), Not(HasSubstr("validated")));
}

TEST_F(AccountScreen, ANewPasswordIsSentScrambledOnceItIsConfirmed) {
    // After "first" and "other" differ, the new password is asked for again without the old one.
    // The 22 characters typed then are cut to 15, as the mask shows.
    type("Cold\rfirst\rother\rabcdefghijklmnoTOOLONG\r");
    EXPECT_THAT(screen(), HasSubstr("Passwords don't match!"));
    EXPECT_EQ(row(8), "  New password: xxxxxxxxxxxxxxx");
    EXPECT_EQ(server.received(), "");

    type("abcdefghijklmno\r");
    EXPECT_EQ(server.received(), packet(PKT_CHANGE_PASSWORD, "OLD", "ABCDEFGHIJKLMNO"));
    EXPECT_THAT(last_message(), EndsWith("Password change has been submitted."));
    EXPECT_EQ(row(1), "Account information");
}

TEST_F(AccountScreen, AKeyWithAHybridMacroAddsNothingToAPassword) {
    macro_add("\037x4B\r", "4", MacroKind::hybrid); // how the shipped pref files let the Left arrow walk
    type("Cold\rnew");
    // The trigger itself ends in a carriage return, so if its keys got through they would both
    // lengthen the password and finish the entry.
    keys("\037x4B\r");
    type("\rnew\r");
    EXPECT_EQ(server.received(), packet(PKT_CHANGE_PASSWORD, "OLD", "NEW"));
}

TEST_F(AccountScreen, NothingIsSentWithoutAllThreeEntries) {
    type("C\r");
    EXPECT_EQ(row(8), "  Password must not be empty");
    type("x");
    EXPECT_EQ(row(8), "");

    // Escape is tried at each of the three prompts in turn: old password, new password and
    // confirmation.
    for (const char* cancelled : {"Cold\e", "Cold\r\e", "Cold\rnew\rnew\e"}) {
        type(cancelled);
        EXPECT_EQ(row(1), "Account information");
    }
    EXPECT_EQ(server.received(), "");
}

TEST_F(AccountScreen, AServerWithoutAccountsIsNotSaidToHaveTakenTheChange) {
    // Set to a version without accounts after the screen has opened, so that the sending of the
    // change is what gets refused.
    server_version = {4, 4, 2, 2};
    type("Cold\rnew\rnew\r");
    EXPECT_EQ(server.received(), "");
    EXPECT_THAT(last_message(), EndsWith("Failed to send password change request."));
}

} // namespace
