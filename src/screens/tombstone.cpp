/*
 * Ends the game for a dead character: the news, the tombstone, then a last look at the character's
 * belongings and messages. The steps run strictly in order and each waits for the player, so
 * c_close_game returns only when the player is done. Quitting at the tombstone skips the last
 * menu, while a finished dump or another key leads on to it.
 */
#include "screens/tombstone.h"

#include "commands/overlays.h"
#include "console/inkey.h"
#include "console/print.h"
#include "console/top_line.h"
#include "core/format.h"
#include "core/text.h"
#include "dialogs/message_history.h"
#include "dialogs/shared_keys.h"
#include "model/character.h"
#include "model/options.h"
#include "model/player.h"
#include "model/server.h"
#include "model/world.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/library.h"
#include "platform/ticks.h"
#include "screens/key_menu.h"
#include "screens/sheet.h"
#include "term/term.h"

#include <cstdlib>
#include <string>
#include <utility>

namespace {

// The pictures leave this field free for the epitaph.
constexpr int EPITAPH_COLUMN = 11;
constexpr int EPITAPH_WIDTH = 31;

/// A text that is wider than the field is padded by as much as it sticks out.
std::string center_string(const std::string& text) {
    const int length = static_cast<int>(text.size());
    // Both halves round down, and the right side takes what is left. "Level: 5" has 8 characters
    // and gets 11 spaces before and 12 after, 31 in all. A text of 35 gives -2 on both sides, and
    // so 2 spaces each.
    const int left = EPITAPH_WIDTH / 2 - length / 2;
    const int right = EPITAPH_WIDTH - length - left;
    return std::string(std::abs(left), ' ') + text + std::string(std::abs(right), ' ');
}

void draw_picture() {
    // The parity of the clock picks one of two pictures. If the file cannot be opened, the epitaph
    // appears without one.
    const File picture = my_fopen(path_build(CAVRUND_DIR_TEXT, wall_time() % 2 ? "dead.txt" : "dead2.txt"), "r");
    if (!picture) return;
    for (int row = 0; const auto line = my_fgets(picture); row++) put_str(*line, row, 0);
}

std::string place_of_death() {
    const worldpos& at = p_ptr->wpos;
    return c_cfg.depth_in_feet ? format("Died on %dft of [%2d, %2d]", at.wz * FEET_PER_LEVEL, at.wy, at.wx)
                               : format("Died on Level %d of [%2d, %2d]", at.wz, at.wy, at.wx);
}

void print_tomb(std::string_view reason) {
    const std::pair<int, std::string> epitaph[]{
        {6, cname},
        {7, "the"},
        {8, title_of(race_info, character.race)},
        {9, title_of(class_info, character.pclass)},
        {11, format("Level: %d", p_ptr->lev)},
        {12, format("Exp: %d", p_ptr->exp)},
        {13, format("AU: %d", p_ptr->au)},
        {14, place_of_death()},
        {17, local_time_text("%a %b %e %H:%M:%S %Y")},
    };
    Term_clear();
    draw_picture();
    // Written after the picture, which fills whole rows from column 0 and would otherwise cover
    // the text.
    for (const auto& [row, text] : epitaph) put_str(center_string(text), row, EPITAPH_COLUMN);
    put_str(reason, 21, 10);
}

/// False when the player wants to quit at once.
bool linger_at_tomb() {
    put_str("ESC to quit, 'f' to dump the record or any other key to proceed", 23, 0);
    for (;;) {
        const int key = inkey();
        if (is_leave_key(key) || is_one_of(key, "qQ")) return false;
        if (is_one_of(key, "fF")) {
            // If the player gives no file name, the tombstone stays and waits for another key.
            if (offer_character_dump()) return true;
        } else if (key != '0' && !screenshot_key(key)) { // the '0' that led here may still be repeating
            return true;
        }
    }
}

void last_look() {
    // Each entry answers to a digit and to a second key, such as '1' or 'C' for the character
    // sheet.
    run_menu({.title = "Your tracks",
              .prompt_row = 17,
              .quit_key = QuitKey::leaves,
              .entries = {
                  {"1C", "Character", cmd_character},
                  {"2i", "Inventory", cmd_inven},
                  {"3e", "Equipments", cmd_equip},
                  {"4\020", "Messages", do_cmd_messages},               // Ctrl+P
                  {"5\017", "Chat messages", do_cmd_messages_chatonly}, // Ctrl+O
              }});
}

} // namespace

void c_close_game(std::string_view reason) {
    // No key that was meant for the fight may dismiss the news.
    c_msg_format("%s ...Press '0' key to proceed", reason);
    // Blocks until '0' comes and throws away whatever else was typed before it.
    while (inkey() != '0') {
    }

    print_tomb(reason);
    if (linger_at_tomb()) last_look();
}
