/*
 * Lets the player edit the account name and then the password, leaving both in the globals nick
 * and pass, which also supply the starting text. Each field is edited in place and then redrawn in
 * its final form, the password only as a row of x's. The connecting notice comes last, because the
 * caller goes on to contact the server.
 */
#include "session/account_screen.h"

#include "console/labels.h"
#include "console/line_editor.h"
#include "console/print.h"
#include "core/format.h"
#include "core/site.h"
#include "model/account.h"
#include "model/messages.h"
#include "term/term.h"

#include <string>
#include <string_view>

namespace {

constexpr int NAME_ROW = 5;
constexpr int PASSWORD_ROW = 6;
constexpr int FIELD_COLUMN = 15;
constexpr int FIELD_LENGTH = 15;

constexpr Label WELCOME[]{
    {1, 2, TERM_SLATE, "Welcome! In order to play, you need to create an account."},
    {2, 2, TERM_SLATE, "If you don't have an account yet, just enter one of your choice, and don't"},
    {3, 2, TERM_SLATE, "forget name and password. Players may only own one account each at a time."},
    {14, 2, TERM_SLATE, "If you are new to Quellor, this guide may prove useful:"},
};

constexpr Label LOGIN_ADVICE[]{
    {8, 3, TERM_SLATE, "If Quellor quits with a login failure and you are a new player, it means"},
    {9, 3, TERM_SLATE, "the account name you picked is already in use. Try a different name!"},
    {10, 3, TERM_SLATE, "If you're not a new player, check name and password for upper/lower case!"},
};

// Pads and cuts to exactly 15 characters, so a shorter text wipes out what a longer one left:
// "bob" is followed by 12 blanks.
void show_field(std::string_view text, int row) { c_put_str(TERM_L_BLUE, format("%-15.15s", text), row, FIELD_COLUMN); }

/// ESC keeps the old text.
void edit_field(std::string& text, int row, AskforMode mode) {
    text = ask_at(row, FIELD_COLUMN, FIELD_LENGTH, text, mode).value_or(text);
    clear_from(20);
}

void choose_name() {
    draw_labels(WELCOME);
    prt(GUIDE_ADDRESS, 15, 2);

    edit_field(nick, NAME_ROW, ASKFOR_PLAIN);
    show_field(nick, NAME_ROW);
}

void enter_password() {
    edit_field(pass, PASSWORD_ROW, ASKFOR_PRIVATE);
    // Gives away the length but not the text: six characters appear as xxxxxx.
    show_field(std::string(pass.size(), 'x'), PASSWORD_ROW);
}

/// Sets this session's messages apart in saved logs.
void mark_start_of_session() {
    for (const char* line : {" ", "  ", "====================", "  ", " "}) c_message_add(line);
}

} // namespace

void get_char_name() {
    Term_clear();
    put_str("Name        :", NAME_ROW, 1);
    put_str("Password    :", PASSWORD_ROW, 1);
    draw_labels(LOGIN_ADVICE);
    show_field(nick, NAME_ROW);

    choose_name();
    enter_password();

    put_str("Connecting to server....", 21, 1);
    // Brings the notice to the screen now, as the wait for the server that follows draws nothing.
    Term_fresh();
    mark_start_of_session();
}
