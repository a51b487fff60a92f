/*
 * Requests a map, waits for a key and requests again with that key's offset, until Escape empties
 * the optional. The menu screen lives through the whole loop.
 */
#include "commands/map_viewer.h"

#include "console/inkey.h"
#include "console/menu_screen.h"
#include "core/text.h"
#include "dialogs/shared_keys.h"
#include "model/map.h"
#include "net/senders.h"
#include "term/saved_screens.h"
#include "term/term.h"

#include <optional>
#include <string_view>

namespace {

struct Shift {
    std::string_view keys;
    int offset; // the server's code for the direction, which is added to the mode
};

constexpr Shift SHIFTS[]{{"5 ", 0},  {"2j", 2}, {"6l", 4},  {"8k", 8}, {"4h", 16},
                         {"1b", 18}, {"3n", 6}, {"9u", 24}, {"7y", 12}};

/// None when the player leaves.
std::optional<int> ask_offset() {
    for (;;) {
        if (last_line_info == status_row()) hide_cursor(); // the whole map has arrived
        const int key = inkey();
        if (key == ESCAPE) return std::nullopt;
        if (screenshot_key(key) || audio_toggle_key(key)) continue;
        for (const auto& [keys, offset] : SHIFTS) {
            if (is_one_of(key, keys)) return offset;
        }
    }
}

} // namespace

void cmd_map(MapMode mode) {
    // Only the level map refuses to open over another screen.
    if (mode == MAP_OF_LEVEL && screen_icky) return;

    const MenuScreen screen;
    for (std::optional<int> offset = 0; offset;) {
        // The offsets are even and the mode is 0 or 1, so the sum keeps both: the wilderness with
        // '2' is 1 + 2 = 3.
        Send_map(mode + *offset);
        last_line_info = 0;
        offset = ask_offset();
        minimap_posx = -1;
    }
}
