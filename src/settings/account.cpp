/*
 * Shows the account's state and lets the player change the password. do_cmd_options_acc asks the
 * server for the state, then redraws everything after each key until ESCAPE. acc_opt_screen is
 * true only meanwhile, so display_account_information can be called from elsewhere at any time and
 * draws nothing when the screen is closed. A password change reports through a message, or through
 * a complaint shown at the next redraw.
 */
#include "settings/account.h"

#include "console/inkey.h"
#include "console/labels.h"
#include "console/line_editor.h"
#include "console/print.h"
#include "console/top_line.h"
#include "core/features.h"
#include "core/scoped_value.h"
#include "model/account.h"
#include "net/senders.h"
#include "term/term.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

constexpr int MAX_PASSWORD = 15;
constexpr int ENTRY_COLUMN = 16;
enum { STATUS_ROW = 3, OLD_ROW = 6, NEW_ROW = 8, CONFIRM_ROW = 10, MISMATCH_ROW = 13 };

constexpr Label PASSWORD_FORM[]{
    {1, 0, TERM_WHITE, "Change password"},
    {3, 2, TERM_WHITE, "Maximum length is 15 characters"},
    {OLD_ROW, 2, TERM_L_WHITE, "Old password:"},
    {NEW_ROW, 2, TERM_L_WHITE, "New password:"},
    {CONFIRM_ROW, 2, TERM_L_WHITE, "Confirm:"},
    {CONFIRM_ROW + 1, 3, TERM_L_WHITE, "(by typing the new password once more)"},
};

bool acc_opt_screen = false;

/// A typed password, which is overwritten at the end of its scope.
struct Password {
    // The writes are volatile because the compiler could otherwise drop stores to a string that is
    // about to be destroyed.
    ~Password() { std::fill_n(static_cast<volatile char*>(text.data()), text.size(), '\0'); }

    bool ask(int row) {
        text.clear();
        move_cursor(row, ENTRY_COLUMN);
        return askfor_aux(text, MAX_PASSWORD, ASKFOR_PRIVATE);
    }

    std::string text;
};

bool ask_new_password(Password& password) {
    // Both fields are asked again after a mismatch, and each ask clears the earlier text. Giving
    // up at either prompt ends the loop with false.
    for (Password confirmation; password.ask(NEW_ROW) && confirmation.ask(CONFIRM_ROW);) {
        if (password.text == confirmation.text) return true;

        c_prt(TERM_YELLOW, "Passwords don't match!", MISMATCH_ROW, 2);
        Term_erase(ENTRY_COLUMN, NEW_ROW);
        Term_erase(ENTRY_COLUMN, CONFIRM_ROW);
    }
    return false;
}

/// Gives the complaint to show afterwards, if there is one.
std::string_view change_password() {
    clear_from(1);
    draw_labels(PASSWORD_FORM);

    Password old_password, new_password;
    // Giving up returns no complaint, unlike an empty entry. The destructors overwrite both texts
    // on every way out.
    if (!old_password.ask(OLD_ROW)) return "";
    if (old_password.text.empty()) return "Password must not be empty";
    if (!ask_new_password(new_password)) return "";

    // An older server knows no account commands: the sender leaves the request out, and still gives 1.
    const bool sent = server_has(feature::account_commands) &&
                      Send_change_password(my_memfrob(old_password.text), my_memfrob(new_password.text)) == 1;
    c_msg_print(sent ? "\377gPassword change has been submitted." : "\377yFailed to send password change request.");
    return "";
}

void draw_account(std::string_view complaint) {
    clear_from(1);
    put_str("Account information", 1, 0);
    display_account_information();
    c_put_str(TERM_YELLOW, complaint, 8, 2);
    put_str(menu_entry('C', 'y', "Change account password"), 19, 2);
}

} // namespace

void display_account_information() {
    if (!acc_opt_screen) return;

    const KeptCursor cursor;
    if (!acc_got_info) {
        c_prt(TERM_SLATE, "Retrieving data...", STATUS_ROW, 2);
    } else if (acc_flags & ACC_UNVALIDATED) {
        c_prt(TERM_YELLOW, "Your account hasn't been validated.", STATUS_ROW, 2);
    } else {
        c_prt(TERM_L_GREEN, "Your account is valid.", STATUS_ROW, 2);
    }
}

void do_cmd_options_acc() {
    const ScopedValue open(acc_opt_screen, true);
    // Reset before the request, so that the screen says "Retrieving data..." instead of showing an
    // earlier answer as current.
    acc_got_info = false;
    Send_account_info();
    Term_clear();

    // The view outlives the call that fills it, so change_password may return only text that
    // lasts, such as its literals. Any key other than 'C' clears it.
    for (std::string_view complaint;;) {
        draw_account(complaint);
        const int key = inkey();
        if (key == ESCAPE) return;
        complaint = key == 'C' ? change_password() : "";
    }
}
