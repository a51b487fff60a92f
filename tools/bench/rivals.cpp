/*
 * Starts the two rivals so that they can be measured like Quellor. Xterm gets a socket that is
 * already connected and draws from escape sequences; the bare loop connects by itself and takes no
 * maps. Both are given the keyboard focus last.
 */
#include "bench/rivals.h"

#include "bench/scene.h"
#include "core/format.h"
#include "desktop/palette.h"
#include "platform/sockets.h"

#include <fcntl.h>

namespace {

/// With -S it talks straight to the socket, so that no terminal device and no relay count against it.
std::vector<std::string> xterm_command(int socket) {
    const std::string options = format("-S/%d -T Main -fn %dx%d -geometry %dx%d+0+0 -b %d -bw 0 -bg black +lc +u8",
                                       socket, CELL_WID, CELL_HGT, COLUMNS, MAIN_ROWS, MAIN_BORDER);
    std::string colours;
    for (int attr = 0; attr < std::ssize(win_clr); attr++)
        colours += format(" -xrm '*color%d: #%06x'", attr, win_clr[attr]);
    // The shell is there to undo the quotes. With exec xterm takes over its process id, so that
    // load and memory are read from xterm and not from a shell.
    return {"sh", "-c", "exec xterm " + options + colours};
}

// Colours 0 to 7 become 30 to 37, and 8 to 15 become 90 to 97: 9 gives 91.
std::string colour_escape(int attr) { return format("\033[%dm", attr < 8 ? 30 + attr : 90 + attr - 8); }

} // namespace

Xterm::Xterm() {
    const Listener listener(0);
    const int its_end = CreateClientSocket("127.0.0.1", listener.port()).release(); // a Socket would shut it down
    SetSocketNoDelay(its_end, 1);
    // Clears close-on-exec, so that xterm inherits the descriptor whose number it is told.
    fcntl(its_end, F_SETFD, 0);
    start(xterm_command(its_end), listener);

    // It begins by telling the number of its window.
    while (link->read_byte() != '\n') {
    }
    // A visible cursor would add pixels that the other contestants do not draw.
    constexpr std::string_view hide_cursor = "\033[?25l";
    link->write_raw(hide_cursor);
    link->flush();
    stage.desktop.focus("Main");
}

std::string Xterm::map_bytes(int map) const {
    std::string bytes;
    // Matches no cell, so the first one always sets its colour.
    int colour = -1;
    for (int y = 0; y < MAP_CELLS.hgt; y++) {
        bytes += format("\033[%d;%dH", MAP_CELLS.y + y + 1, MAP_CELLS.x + 1);
        for (int x = 0; x < MAP_CELLS.wid; x++) {
            const MapCell cell = map_cell(map, x, y);
            // An escape is sent only where the colour changes, and the colour carries over from
            // one row to the next.
            if (std::exchange(colour, cell.colour) != cell.colour) bytes += colour_escape(colour);
            bytes += cell.symbol;
        }
    }
    return bytes;
}

BareLoop::BareLoop() {
    const Listener listener(0);
    start(command(listener.port()), listener);
    stage.desktop.focus("Main");
}

std::vector<std::string> BareLoop::command(int port) { return {BARE_LOOP, std::to_string(port)}; }
