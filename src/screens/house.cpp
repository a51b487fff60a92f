/*
 * Asks for a direction once and offers the actions for the house that lies there. Buying and
 * selling have a request of their own; the other orders travel as one text, whose first letter
 * names the order and whose rest holds its details. The menu runs one action and closes, unless
 * the player backs out of buying or selling.
 */
#include "screens/house.h"

#include "console/print.h"
#include "console/prompts.h"
#include "console/targeting.h"
#include "console/top_line.h"
#include "core/format.h"
#include "dialogs/item_prompt.h"
#include "model/item_filter.h"
#include "net/senders.h"
#include "screens/key_menu.h"
#include "term/saved_screens.h"

#include <string>
#include <string_view>
#include <utility>

namespace {

/// The letter that begins the text of Send_admin_house.
enum : char {
    HOUSE_ADMIN_OWNER = 'O',
    HOUSE_ADMIN_PERMISSIONS = 'M',
    HOUSE_ADMIN_DELETE = 'K',
    HOUSE_ADMIN_STORE = 'S',
    HOUSE_ADMIN_PAINT = 'P',
};

// These bits are combined into a single character of the order's text. All seven together make
// 0x7F, so they fit even a signed char.
enum {
    HOUSE_ACCESS_PARTY = 0x01,
    HOUSE_ACCESS_CLASS = 0x02,
    HOUSE_ACCESS_RACE = 0x04,
    HOUSE_ACCESS_MIN_LEVEL = 0x08,
    HOUSE_ACCESS_WINNERS = 0x10,
    HOUSE_ACCESS_FALLEN_WINNERS = 0x20,
    HOUSE_ACCESS_NO_GHOST = 0x40,
};

// The minimum level has no question here, because the number asked for afterwards decides its bit.
constexpr std::pair<std::string_view, int> ACCESS_QUESTIONS[]{
    {"Allow party access?", HOUSE_ACCESS_PARTY},
    {"Restrict access to class?", HOUSE_ACCESS_CLASS},
    {"Restrict access to race?", HOUSE_ACCESS_RACE},
    {"Restrict access to winners?", HOUSE_ACCESS_WINNERS},
    {"Restrict access to fallen winners?", HOUSE_ACCESS_FALLEN_WINNERS},
    {"Restrict access to no-ghost players?", HOUSE_ACCESS_NO_GHOST},
};

// Puts the letter directly before the details, so that 'O' with the details "1Thorin" becomes
// "O1Thorin".
void send_order(int dir, char order, const std::string& details = "") { Send_admin_house(dir, order + details); }

// False means that the player refused and nothing was sent, which house_menu takes as the sign to
// stay open.
bool buy_or_sell(int dir) {
    if (!get_check2("Are you sure you really want to buy or sell the house?", false)) return false;
    Send_purchase_house(dir);
    return true;
}

void give_to_player(int dir) {
    // The leading '1' marks a player's name; a guild is sent as a bare "2", without a name.
    if (const auto name = get_string("Enter new name:", 60)) send_order(dir, HOUSE_ADMIN_OWNER, '1' + *name);
}

// Leaving this inner menu by ESC closes the house menu as well, since nothing asks the outer loop
// to stay.
void cmd_house_chown(int dir) {
    run_one_entry({.title = "Select owner type",
                   .title_attr = TERM_BLUE,
                   .quit_key = QuitKey::is_ignored,
                   .entries = {
                       {"1", "Player", [=] { give_to_player(dir); }},
                       {"2", "Guild", [=] { send_order(dir, HOUSE_ADMIN_OWNER, "2"); }},
                   }});
}

void cmd_house_chmod(int dir) {
    Term_clear();
    c_put_str(TERM_BLUE, "Set new permissions", 2, 0);

    int access = 0;
    for (const auto& [question, flag] : ACCESS_QUESTIONS) {
        if (get_check2(question, false)) access |= flag;
    }
    const int level = c_get_quantity("Minimum level: ", 127);
    // A level of 0 or 1 sets no bit.
    if (level > 1) access |= HOUSE_ACCESS_MIN_LEVEL;

    // Party access with minimum level 30 gives the flags 0x09, sent as 'M', the character 9 and
    // "30". Without flags the order is a bare 'M', as a zero character could end the text early;
    // no level is lost, since one above 1 would have set its bit.
    send_order(dir, HOUSE_ADMIN_PERMISSIONS, access ? format("%c%d", access, level) : "");
}

void cmd_house_kill(int dir) {
    if (get_check2("Are you sure you really want to destroy the house?", false)) send_order(dir, HOUSE_ADMIN_DELETE);
}

void cmd_house_store(int dir) { send_order(dir, HOUSE_ADMIN_STORE); }

void cmd_house_paint(int dir) {
    const ItemChoice potion = ask_item({.text = "Use which potion for colouring? ",
                                        .mode = PACK_BY_NAME,
                                        .filter = item_tester_quaffable,
                                        .name_prompt = "Potion name? "});
    // An empty choice covers a cancelled prompt too, and the order is then not sent.
    if (!potion) return c_msg_print("You need a potion to extract the colour from!");
    send_order(dir, HOUSE_ADMIN_PAINT, std::to_string(*potion));
}

/// One action closes the menu, but for second thoughts about buying or selling.
void house_menu(int dir) {
    // The first entry holds this by reference, so the menu can be built once and still report back
    // on every round.
    bool stay = false;
    const KeyMenu menu{.title = "House commands",
                       .title_attr = TERM_BLUE,
                       .quit_key = QuitKey::is_ignored,
                       .entries = {
                           {"1", "Buy/Sell house", [&] { stay = !buy_or_sell(dir); }},
                           {"2", "Change house owner", [&] { cmd_house_chown(dir); }},
                           {"3", "Change house permissions", [&] { cmd_house_chmod(dir); }},
                           {"4", "Delete house", [&] { cmd_house_kill(dir); }, false, TERM_SLATE},
                           {"5", "Enter player store", [&] { cmd_house_store(dir); }},
                           {"6", "Paint house", [&] { cmd_house_paint(dir); }},
                       }};
    const SavedScreen screen;
    do {
        // Must be reset on each round: after a refused purchase, ESC runs no entry, and a value
        // left true would keep the menu open forever.
        stay = false;
        run_one_entry(menu);
    } while (stay);
}

} // namespace

void cmd_purchase_house() {
    if (const auto dir = get_dir()) house_menu(*dir);
}
