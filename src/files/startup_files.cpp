/*
 * Loads the player's preference, option and inscription files in a fixed order, from general to
 * particular. The main files come first, because that step resets the options and would wipe what
 * the character's own option file had set. The player steps need the character's name, race and
 * class to be known, as file names are built from them. Inscription rules are loaded apart, into a
 * set emptied beforehand.
 */
#include "files/startup_files.h"

#include "console/keymap.h"
#include "core/format.h"
#include "core/numbers.h"
#include "files/inscription_files.h"
#include "files/pref_dumps.h"
#include "files/pref_files.h"
#include "model/character.h"
#include "model/client_setup.h"
#include "model/inscriptions.h"
#include "model/launch.h"
#include "model/options.h"
#include "model/server.h"
#include "model/windows.h"
#include "net/senders.h"
#include "platform/files.h"
#include "platform/library.h"
#include "view/sidebar.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

// Builds the new word from zero, so an old bit without a row in the table is dropped. For example,
// 0x41 becomes PW_INVEN | PW_MSG_ALL.
uint32_t from_legacy_flags(uint32_t legacy) {
    constexpr std::pair<uint32_t, uint32_t> RENUMBERING[]{
        {0x01, PW_INVEN},   {0x02, PW_EQUIP},       {0x08, PW_CHARACTER},     {0x10, PW_LAGOMETER},
        {0x40, PW_MSG_ALL}, {0x40000, PW_MSG_CHAT}, {0x80000, PW_MSG_NOCHAT},
    };

    uint32_t flags = 0;
    for (auto [old_bit, view] : RENUMBERING) {
        if (legacy & old_bit) flags |= view;
    }
    return flags;
}

/// Option files of old clients give themselves away by view bits beyond the first byte.
void convert_legacy_window_flags() {
    // One window above 0xFF is enough to have all windows converted, those with small values too.
    if (std::ranges::max(window_flag) <= 0xFF) return;

    for (uint32_t& flags : window_flag) flags = from_legacy_flags(flags);
    options_dump("global.opt");
}

/// From the most general file to the character's own, which so has the last word.
std::vector<std::string> character_files(const std::string& extension) {
    std::vector<std::string> names{"global"};
    // A race or class index outside its table adds no name, so the list has two to four entries.
    if (has_index(race_info, character.race)) names.push_back(race_info[character.race].title);
    if (has_index(class_info, character.pclass)) names.push_back(class_info[character.pclass].title);
    names.push_back(cname);

    for (std::string& name : names) name = safe_file_name(name) + extension;
    return names;
}

} // namespace

std::string character_option_file() { return safe_file_name(cname) + ".opt"; }

void initialize_main_pref_files() {
    reset_options();
    Client_setup = {};

    process_pref_file("pref.prf");
    process_pref_file("global.opt");
    process_pref_file(format("pref-%s.prf", CAVRUND_SYS));
    process_pref_file(format("%s-%s.prf", use_graphics ? "graf" : "font", CAVRUND_SYS));
    process_pref_file(format("global-%s.opt", CAVRUND_SYS));
    // Comes last, since it judges the window flags as the files above have left them.
    convert_legacy_window_flags();
}

void initialize_player_pref_files() {
    process_pref_file(character_option_file());
    keymap_init();
    prt_level();
    Send_options();

    for (const std::string& name : character_files(".prf")) process_pref_file(name);
    if (s_ARCADE) process_pref_file(format("arcade-%s.prf", CAVRUND_SYS));
}

void initialize_player_ins_files() {
    auto_inscription_rules = {};
    for (const std::string& name : character_files(".ins")) load_auto_inscriptions(name);
}
