#include "receive/map.h"

#include "core/features.h"
#include "model/map.h"
#include "model/options.h"
#include "net/codec.h"
#include "net/connection.h"
#include "net/dispatch.h"
#include "net/packet_codes.h"
#include "term/saved_screens.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

constexpr int ROW_LENGTH = SCREEN_WIDTH;

// How a row announces that a cell is repeated: by a colour of its own, or on old servers by a bit of the colour.
constexpr uint8_t RUN_ESCAPE = 0xFF;
constexpr uint8_t RUN_BIT = 0x40;

/// In the character of a single cell: the player stands there.
constexpr uint8_t PLAYER_BIT = 0x80;

constexpr int PAUSING_FLUSHES_PER_FRAME = 10;

/// The server's last run may reach one cell past the row. A cell whose character is 0 stays as it is.
using Row = std::array<Cell, ROW_LENGTH + 1>;

/// Gives the number of cells that the runs cover.
int read_row(PacketReader& packet, Row& row) {
    const bool escaped_runs = server_has(feature::escaped_map_runs);
    int x = 0;
    while (x < ROW_LENGTH && packet.ok()) {
        Cell cell;
        cell.ch = packet.read_byte();
        cell.attr = packet.read_byte();
        uint8_t count = 1;
        if (escaped_runs && cell.attr == RUN_ESCAPE) packet.read("%c%c", cell.attr, count);
        if (!escaped_runs && (cell.attr & RUN_BIT)) {
            cell.attr &= ~RUN_BIT;
            packet.read("%c", count);
        }
        std::fill_n(row.begin() + x, std::min<int>(count, row.size() - x), cell);
        x += count;
    }
    return x;
}

void remember_cell(int x, int y, Cell cell) {
    if (!in_map_view(x - MAP_LEFT, y - MAP_TOP)) return;
    panel_map_a[x - MAP_LEFT][y - MAP_TOP] = cell.attr;
    panel_map_c[x - MAP_LEFT][y - MAP_TOP] = cell.ch;
}

} // namespace

int Receive_line_info() {
    uint8_t code;
    int16_t y;
    Row row;
    PacketReader packet(rbuf);
    packet.read("%c%hd", code, y);
    const int length = read_row(packet, row);
    if (!packet.ok()) return packet.status();

    // Such a row has been misread, so the bytes behind it cannot be trusted to begin a packet.
    if (length > std::ssize(row)) Sockbuf_clear(rbuf);

    last_line_info = std::max<int>(last_line_info, y);
    if (screen_icky) request_redraw = true;

    // A row of the level map belongs on the screen that is showing, which is the map viewer's.
    const bool in_main_view = code == PKT_LINE_INFO;
    const BeneathMenu beneath(in_main_view);
    for (int x = 0; x < std::ssize(row); x++) {
        if (!row[x].ch) continue;
        Term_draw(x, y, row[x].attr, row[x].ch);
        if (in_main_view) remember_cell(x, y, row[x]);
    }
    return 1;
}

int Receive_char() {
    uint8_t code, x, y, attr, symbol;
    if (int status = Packet_scanf(rbuf, "%c%c%c%c%c", code, x, y, attr, symbol); status <= 0) return status;

    const Cell cell{attr, static_cast<char>(symbol & ~PLAYER_BIT)};
    remember_cell(x, y, cell);

    const BeneathMenu beneath;
    if ((symbol & PLAYER_BIT) && c_cfg.hilite_player) {
        Term_set_cursor(true);
        Term_gotoxy(x, y);
    }
    Term_draw(x, y, cell.attr, cell.ch);
    return 1;
}

int Receive_mini_map_pos() {
    uint8_t code, attr;
    int16_t x, y;
    char symbol;
    if (int status = Packet_scanf(rbuf, "%c%hd%hd%c%c", code, x, y, attr, symbol); status <= 0) return status;

    minimap_posx = x;
    minimap_posy = y;
    minimap_attr = attr;
    minimap_char = symbol;
    return 1;
}

int Receive_flush() {
    uint8_t code;
    if (int status = Packet_scanf(rbuf, "%c", code); status <= 0) return status;

    // The pause lets the eye follow a bolt or a missile from cell to cell.
    Term_fresh();
    if (c_cfg.disable_flush) return 1;
    if (c_cfg.thin_down_flush) {
        if (flush_count >= PAUSING_FLUSHES_PER_FRAME) return 1;
        flush_count++;
    }
    Term_xtra(TERM_XTRA_DELAY, 1);
    return 1;
}
