/*
 * Hands each command's sender to one of two helpers, which supply the direction. When get_dir
 * yields none, the command ends without sending.
 */
#include "commands/direction_commands.h"

#include "console/keymap.h"
#include "console/targeting.h"
#include "net/senders.h"

namespace {

using DirectionSender = int (*)(int dir);

void send_asked_direction(DirectionSender send) {
    if (const auto dir = get_dir()) send(*dir);
}

void send_direction(DirectionSender send) {
    // Zero stands for no direction, which is why the test needs no separate flag.
    if (command_dir) {
        send(command_dir);
    } else {
        send_asked_direction(send);
    }
}

} // namespace

void cmd_walk() { send_direction(Send_walk); }
void cmd_run() { send_direction(Send_run); }
void cmd_tunnel() { send_direction(Send_tunnel); }
void cmd_open() { send_direction(Send_open); }
void cmd_close() { send_direction(Send_close); }
void cmd_bash() { send_direction(Send_bash); }
void cmd_disarm() { send_direction(Send_disarm); }
void cmd_spike() { send_direction(Send_spike); }

// Goes past command_dir, so a direction that came with the key is not used.
void cmd_fire() { send_asked_direction(Send_fire); }
void cmd_steal() { send_asked_direction(Send_steal); }
