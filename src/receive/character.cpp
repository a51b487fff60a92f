/*
 * Copies what the server says about the character into the client's model and brings the display
 * up to date. The handlers read into local variables and store them only once the whole packet has
 * arrived, so a failed read leaves the model as it was. Changes to the character sheet are only
 * marked, by PW_CHARACTER in p_ptr->window, while the title and depth are printed at once. The
 * first complete character packet also loads the files that depend on the character's name, race
 * and class.
 */
#include "receive/character.h"

#include "console/keymap.h"
#include "core/features.h"
#include "core/numbers.h"
#include "core/text.h"
#include "files/character_dump.h"
#include "files/screenshot.h"
#include "files/startup_files.h"
#include "model/character.h"
#include "model/player.h"
#include "model/uniques.h"
#include "model/windows.h"
#include "model/world.h"
#include "net/codec.h"
#include "net/connection.h"
#include "platform/files.h"
#include "platform/ticks.h"
#include "term/saved_screens.h"
#include "view/sidebar.h"
#include "view/sub_windows.h"
#include "view/whereabouts.h"

#include <cstdint>
#include <string>
#include <utility>

namespace {

constexpr size_t MAX_HISTORY_LINE = 59;
constexpr size_t MAX_UNIQUE_NAME = 59;
constexpr size_t MAX_LOCATION_NAME = 20;
constexpr size_t MAX_DUMP_NAME = 159;

/// The files are named after the character, its race and its class, which only the server can tell.
void load_character_files_once() {
    static bool loaded = false;
    // The flag is raised before the loading starts, so later character packets skip it, whatever
    // became of the files.
    if (std::exchange(loaded, true)) return;

    initialize_player_pref_files();
    initialize_player_ins_files();
    keymap_init();
}

} // namespace

int Receive_char_info() {
    uint8_t code;
    int16_t race, pclass, trait = 0, sex, mode;
    // Starts as the present name, which therefore survives when the server does not send one.
    std::string name = cname;
    PacketReader packet(rbuf);
    packet.read("%c%hd%hd", code, race, pclass);
    if (server_has(feature::traits)) packet.read("%hd", trait);
    packet.read("%hd%hd", sex, mode);
    if (server_has(feature::character_name)) packet.read("%s", name);
    if (!packet.ok()) return packet.status();

    cname = name;
    p_ptr->prace = character.race = race;
    p_ptr->pclass = character.pclass = pclass;
    p_ptr->ptrait = character.trait = trait;
    p_ptr->male = character.sex = sex;
    p_ptr->mode = mode;
    p_ptr->window |= PW_CHARACTER;
    // This must come after the name, race and class are stored, since the files are found by them.
    load_character_files_once();

    const BeneathMenu beneath;
    prt_basic();
    return 1;
}

int Receive_various() {
    uint8_t code;
    int16_t height, weight, age, social_class;
    std::string body;
    if (int status = Packet_scanf(rbuf, "%c%hu%hu%hu%hu%s", code, height, weight, age, social_class, body);
        status <= 0) {
        return status;
    }

    p_ptr->ht = height;
    p_ptr->wt = weight;
    p_ptr->age = age;
    p_ptr->sc = social_class;
    c_p_ptr->body_name = body;
    p_ptr->window |= PW_CHARACTER;
    return 1;
}

int Receive_history() {
    uint8_t code;
    uint16_t line;
    std::string text;
    if (int status = Packet_scanf(rbuf, "%c%hu%s", code, line, text); status <= 0) return status;
    // A line outside the history is ignored, but the result is still 1 because the packet was read
    // in full.
    if (!has_index(p_ptr->history, line)) return 1;

    p_ptr->history[line] = cut(text, MAX_HISTORY_LINE);
    p_ptr->window |= PW_CHARACTER;
    return 1;
}

int Receive_title() {
    uint8_t code;
    std::string title;
    if (int status = Packet_scanf(rbuf, "%c%s", code, title); status <= 0) return status;

    // The title's text is the only source of these two flags here. Both are set anew by every
    // title packet, so an ordinary title clears them.
    p_ptr->ghost = title == "Ghost" || title == "\377rGhost (dead)";
    p_ptr->total_winner = contains(title, "**") || contains(title, "\377v");

    const BeneathMenu beneath;
    prt_title(title);
    return 1;
}

int Receive_depth() {
    uint8_t code;
    worldpos wpos{};
    // The sector's colour stays light green when the server sends none.
    Place place{.colour_sector = TERM_L_GREEN};
    PacketReader packet(rbuf);
    packet.read("%c%hu%hu%hu%c", code, wpos.wx, wpos.wy, wpos.wz, place.town);
    if (server_has(feature::sector_colour)) {
        packet.read("%c%c", place.colour, place.colour_sector);
    } else {
        packet.read("%hu", place.colour);
    }
    if (!packet.read("%s", place.name)) return packet.status();
    // Such a server's number is only a yes or no: 0 becomes white and any other value orange.
    if (!server_has(feature::depth_colour)) place.colour = place.colour ? TERM_ORANGE : TERM_WHITE;

    p_ptr->wpos = wpos;
    // Only the stored name is cut to 20 characters; prt_depth gets the name in full.
    c_p_ptr->location_name = cut(place.name, MAX_LOCATION_NAME);
    p_ptr->window |= PW_CHARACTER;

    const BeneathMenu beneath;
    prt_depth(place);
    prt_AFK(p_ptr->afk);
    return 1;
}

int Receive_unique_monster() {
    uint8_t code;
    int32_t index, killed;
    std::string name;
    if (int status = Packet_scanf(rbuf, "%c%d%d%s", code, index, killed, name); status <= 0) return status;
    // An index outside the table is skipped, and the packet still counts as handled.
    if (!has_index(r_unique, index)) return 1;

    r_unique[index] = killed;
    r_unique_name[index] = cut(name, MAX_UNIQUE_NAME);
    return 1;
}

int Receive_chardump() {
    uint8_t code;
    // The suffix for servers that do not name the occasion.
    std::string occasion = "-death";
    PacketReader packet(rbuf);
    packet.read("%c", code);
    if (server_has(feature::dump_suffix)) packet.read("%s", occasion);
    if (!packet.ok()) return packet.status();

    // The time is taken once, so the screenshot and the dump share a stem. A character Bob gives
    // "Bob-death_2024-01-31_23.59.59", provided that safe_file_name has nothing to change.
    const std::string stem = safe_file_name(cname + occasion) + "_" + time_stamp();
    window_stuff();

    const BeneathMenu beneath;
    silent_dump = true;
    xhtml_screenshot(stem + "_screenshot");
    file_character(cut(stem + ".txt", MAX_DUMP_NAME));
    return 1;
}
