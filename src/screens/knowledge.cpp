/*
 * Shows the topics of the game's knowledge in two columns and opens the one whose key is pressed.
 * One table drives both the drawing and the search for a key, so a new topic needs just a new row
 * there. Some topics send a bare request for a listing, some ask for a filter first, and others
 * open the pager or a screen. The menu is drawn once, so whatever a topic opens has to put the
 * screen back itself.
 */
#include "screens/knowledge.h"

#include "commands/map_viewer.h"
#include "console/alerts.h"
#include "console/inkey.h"
#include "console/labels.h"
#include "console/print.h"
#include "console/prompts.h"
#include "core/features.h"
#include "core/scoped_value.h"
#include "dialogs/message_history.h"
#include "dialogs/pager.h"
#include "dialogs/shared_keys.h"
#include "model/listing.h"
#include "net/senders.h"
#include "screens/lagometer.h"
#include "screens/lore_browser.h"
#include "term/saved_screens.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace {

constexpr int LEFT = 5;
constexpr int RIGHT = 40;

/// A map symbol, or 0 for all of them.
int ask_symbol(std::string_view prompt) {
    const ScopedValue typing(inkey_msg, true);
    // Cancelling gives 0, as does any key up to ESC or beyond KEY_DELETE. That keeps the symbol
    // well below LEVEL_FACTOR, so it cannot spill into the level's digits.
    const int key = get_com(prompt).value_or(0);
    return key > ESCAPE && key <= KEY_DELETE ? key : 0;
}

void request_monsters() {
    // The symbol and the level share the one number that a request carries.
    constexpr int64_t LEVEL_FACTOR = 100000;

    // Without the server's level filter the level stays 0 and the request is the bare symbol.
    const int symbol = ask_symbol("What kind of monsters? (ESC for all):");
    const int level = server_has(feature::monster_level_filter)
                          ? c_get_quantity("Specify minimum level? (ESC for none): ", NO_MAXIMUM)
                          : 0;
    // The prompt sets no maximum, so the level is capped to keep the sum within 32 bits. For 'D',
    // which is 68, the highest level is 21474; level 30 gives 3000068.
    const int64_t highest_level = (INT32_MAX - symbol) / LEVEL_FACTOR;
    Send_special_line(SPECIAL_LINE_MONSTERS, symbol + std::min<int64_t>(level, highest_level) * LEVEL_FACTOR);
}

void request_objects() { Send_special_line(SPECIAL_LINE_OBJECTS, ask_symbol("What type of objects? (ESC for all):")); }

// Makes a function without arguments for each listing, which is what the plain function pointer in
// Topic can hold.
template <int listing>
void request() {
    Send_special_line(listing, 0);
}

struct Topic {
    int row;
    int column;
    char key;
    std::string_view label;
    void (*open)();
};

// The keys must differ, since the search stops at the first match, and the rows must keep clear of
// the hint on row 16 and the prompt on row 22.
constexpr Topic TOPICS[]{
    {3, LEFT, '1', "Artifacts", cmd_artifacts},
    {4, LEFT, '2', "Monsters", request_monsters},
    {5, LEFT, '3', "Unique monsters", cmd_uniques},
    {6, LEFT, '4', "Objects", request_objects},
    {7, LEFT, '5', "Traps", request<SPECIAL_LINE_TRAPS>},
    {3, RIGHT, '6', "Artifact lore", artifact_lore},
    {4, RIGHT, '7', "Monster lore", monster_lore},
    {5, RIGHT, '8', "Recall depths and towns", request<SPECIAL_LINE_RECALL>},
    {6, RIGHT, '9', "Houses", request<SPECIAL_LINE_HOUSES>},
    {7, RIGHT, '0', "Wilderness map", [] { cmd_map(MAP_OF_WILDERNESS); }},
    {10, LEFT, 'a', "Players online", cmd_players},
    {11, LEFT, 'b', "Other players' equipments", cmd_player_equip},
    {12, LEFT, 'c', "Score list", cmd_high_scores},
    {13, LEFT, 'd', "Server settings", request<SPECIAL_LINE_SERVER_SETTINGS>},
    {14, LEFT, 'e', "Opinions (if available)", [] { peruse_file(SPECIAL_LINE_RFE_LOG); }},
    {10, RIGHT, 'f', "News (Message of the day)", request<SPECIAL_LINE_NEWS>},
    {11, RIGHT, 'g', "Intro screen", [] { show_motd(); }},
    {12, RIGHT, 'h', "Message history", do_cmd_messages},
    {13, RIGHT, 'i', "Chat history", do_cmd_messages_chatonly},
    {14, RIGHT, 'l', "Lag-o-meter", cmd_lagometer},
    {17, LEFT, '?', "Help", cmd_help},
};

void draw_menu() {
    Term_clear();
    for (const Topic& topic : TOPICS) put_str(menu_entry(topic.key, 'y', topic.label), topic.row, topic.column);
    put_str("\377s(Type \377y/ex\377s in chat to view extra character information)", 16, 20);
    c_put_str(TERM_BLUE, "Command: ", 22, 0);
}

} // namespace

void cmd_check_misc() {
    const SavedScreen saved;
    draw_menu();
    for (;;) {
        // The top line also carries messages, which the title must not leave a tail of.
        c_prt(TERM_BLUE, "Display current knowledge", 0, 0);
        // Repeated on each round, since a topic may have shown the cursor again.
        hide_cursor();
        const int key = inkey();
        if (key == ESCAPE) return;

        if (const auto topic = std::ranges::find(TOPICS, key, &Topic::key); topic != std::end(TOPICS)) {
            topic->open();
        } else if (key != KEY_QUIT && !screenshot_or_chat_key(key)) {
            // The quit key is passed over in silence; it neither leaves this menu nor rings.
            bell();
        }
    }
}

// These open the pager on a listing, named by its number, whereas request just sends the number.
void cmd_uniques() { peruse_file(SPECIAL_LINE_UNIQUES); }
void cmd_artifacts() { peruse_file(SPECIAL_LINE_ARTIFACTS); }
void cmd_players() { peruse_file(SPECIAL_LINE_PLAYERS); }
void cmd_player_equip() { peruse_file(SPECIAL_LINE_PLAYER_EQUIP); }
void cmd_high_scores() { peruse_file(SPECIAL_LINE_SCORES); }
void cmd_help() { peruse_file(SPECIAL_LINE_HELP); }
