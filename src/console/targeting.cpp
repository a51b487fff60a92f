/*
 * Turns keys into a direction or a target code, and sends the steps of picking a target to the
 * server. get_dir() asks for one key, but '*' runs cmd_target() on top, which reads further keys.
 * Inside, 0 stands for no choice, and get_dir() turns it into none.
 */
#include "console/targeting.h"

#include "console/inkey.h"
#include "console/keymap.h"
#include "console/print.h"
#include "console/prompts.h"
#include "console/top_line.h"
#include "model/options.h"
#include "net/senders.h"

namespace {

// What a command carries in place of a direction.
constexpr int DIR_TARGET = 5;
constexpr int DIR_ACQUIRED_TARGET = 10;
constexpr int DIR_ACQUIRED_OR_MANUAL = 11;

int direction_chosen_by(int key) {
    switch (key) {
    case '*': return cmd_target() ? DIR_TARGET : 0;
    case '-': return DIR_ACQUIRED_TARGET;
    case '+': return DIR_ACQUIRED_OR_MANUAL;
    default: return key_direction(key);
    }
}

} // namespace

std::optional<int> get_dir() {
    const auto key = get_com("Direction ('*' choose target, '-' acquired target, '+' acquired/manual)?");
    const int dir = key ? direction_chosen_by(*key) : 0;
    if (!dir) return std::nullopt;
    return dir;
}

bool cmd_target() {
    Send_target(TARGET_CODE_START);
    for (bool by_position = false;;) {
        const int key = inkey();
        // Tested before key_direction(), as '5' has a direction in both key sets and would be sent
        // as a move.
        if (key == '5' || key == 't') {
            Send_target(by_position ? TARGET_CODE_SELECT_POSITION : TARGET_CODE_SELECT);
            if (!c_cfg.taciturn_messages) prt("Target selected.", 0, 0);
            return true;
        }

        if (key == 'p') {
            Send_target(TARGET_CODE_POSITION);
            by_position = !by_position;
        } else if (const int dir = key_direction(key)) {
            // Direction 4 goes out as 132 in position mode and as 4 otherwise.
            Send_target(by_position ? TARGET_CODE_POSITION + dir : dir);
        } else {
            clear_topline();
            return false;
        }
    }
}
