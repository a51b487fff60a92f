/*
 * Runs two key loops that send requests until the player leaves. cmd_look remembers whether
 * directions step between things or move a position; cmd_locate frames its loop with a begin and
 * an end request.
 */
#include "commands/looking.h"

#include "console/alerts.h"
#include "console/inkey.h"
#include "console/keymap.h"
#include "console/targeting.h"
#include "console/top_line.h"
#include "dialogs/shared_keys.h"
#include "net/senders.h"

namespace {

constexpr int LOCATE_BEGIN = 5;
// Cannot be mistaken for a direction, as the loop sends only nonzero ones.
constexpr int LOCATE_END = 0;

} // namespace

void cmd_look() {
    Send_look(TARGET_CODE_START);
    bool by_position = false;
    for (int key = inkey(); key != ESCAPE && key != 'q'; key = inkey()) {
        if (key == 'p') {
            by_position = !by_position;
            Send_look(TARGET_CODE_POSITION);
        } else if (key == 'l') {
            // Outside position mode the key does nothing, and rings no bell either.
            if (by_position) Send_look(TARGET_CODE_SELECT_POSITION);
        } else if (const int dir = key_direction(key)) {
            // The added TARGET_CODE_POSITION marks the direction as a move of the position.
            Send_look(by_position ? dir + TARGET_CODE_POSITION : dir);
        } else if (!screenshot_key(key)) {
            bell();
        }
    }
    clear_topline();
}

void cmd_locate() {
    Send_locate(LOCATE_BEGIN);
    for (int key = inkey(); key != ESCAPE && key != ' '; key = inkey()) {
        screenshot_key(key); // ^T is no direction either, so the bell follows its screenshot
        if (const int dir = key_direction(key)) {
            Send_locate(dir);
        } else {
            bell();
        }
    }
    Send_locate(LOCATE_END);
    clear_topline_forced();
}
