/*
 * Connects each packet code to the function that reads it. Receive_init clears receive_tbl and
 * copies the rows of ROUTES into it, with the code as the index, so it must run before packets are
 * dispatched through that table. Supporting another packet takes a handler declared in one of the
 * included headers and a row here. Nothing is parsed at this point; the handlers do that when they
 * are called.
 */
#include "receive/table.h"

#include "net/dispatch.h"
#include "net/packet_codes.h"
#include "receive/audio.h"
#include "receive/character.h"
#include "receive/connection.h"
#include "receive/file_transfer.h"
#include "receive/items.h"
#include "receive/listing.h"
#include "receive/map.h"
#include "receive/messages.h"
#include "receive/party.h"
#include "receive/requests.h"
#include "receive/skills.h"
#include "receive/status.h"
#include "receive/store.h"
#include "receive/vitals.h"
#include "receive/weather.h"

namespace {

// The handlers for requests, stores, skills and the like read the packet code again as their first
// field, so whoever calls a handler must leave that byte in the buffer.
struct Route {
    PacketCode code;
    PacketHandler handler;
};

// The order of the rows has no effect as long as each code appears once; for a repeated code the
// later row would win. Handlers may repeat: PKT_LINE_INFO and PKT_MINI_MAP both go to
// Receive_line_info. Some names differ from their codes, so look up the row instead of guessing:
// PKT_SPELL leads to Receive_spell_request, PKT_SKILL_MOD to Receive_skill_info and
// PKT_STORE_LEAVE to Receive_store_kick.
constexpr Route ROUTES[]{
    {PKT_QUIT, Receive_quit},
    {PKT_END, Receive_end},
    {PKT_KEEPALIVE, Receive_keepalive},
    {PKT_FILE, Receive_file},
    {PKT_PLUSSES, Receive_plusses},
    {PKT_AC, Receive_ac},
    {PKT_EXPERIENCE, Receive_experience},
    {PKT_GOLD, Receive_gold},
    {PKT_HP, Receive_hp},
    {PKT_SP, Receive_sp},
    {PKT_CHAR_INFO, Receive_char_info},
    {PKT_VARIOUS, Receive_various},
    {PKT_STAT, Receive_stat},
    {PKT_HISTORY, Receive_history},
    {PKT_INVEN, Receive_inven},
    {PKT_EQUIP, Receive_equip},
    {PKT_TITLE, Receive_title},
    {PKT_DEPTH, Receive_depth},
    {PKT_FOOD, Receive_food},
    {PKT_BLIND, Receive_blind},
    {PKT_CONFUSED, Receive_confused},
    {PKT_FEAR, Receive_fear},
    {PKT_POISON, Receive_poison},
    {PKT_STATE, Receive_state},
    {PKT_LINE_INFO, Receive_line_info},
    {PKT_SPEED, Receive_speed},
    {PKT_STUDY, Receive_study},
    {PKT_CUT, Receive_cut},
    {PKT_STUN, Receive_stun},
    {PKT_MESSAGE, Receive_message},
    {PKT_CHAR, Receive_char},
    {PKT_SPELL_INFO, Receive_spell_info},
    {PKT_FLOOR, Receive_floor},
    {PKT_SPECIAL_OTHER, Receive_special_other},
    {PKT_STORE, Receive_store},
    {PKT_STORE_INFO, Receive_store_info},
    {PKT_TARGET_INFO, Receive_target_info},
    {PKT_SOUND, Receive_sound},
    {PKT_MINI_MAP, Receive_line_info},
    {PKT_PICKUP_CHECK, Receive_pickup_check},
    {PKT_SKILLS, Receive_skills},
    {PKT_PAUSE, Receive_pause},
    {PKT_MONSTER_HEALTH, Receive_monster_health},
    {PKT_DIRECTION, Receive_direction},
    {PKT_ITEM, Receive_item},
    {PKT_SELL, Receive_sell},
    {PKT_PARTY, Receive_party},
    {PKT_SPECIAL_LINE, Receive_special_line},
    {PKT_SKILL_MOD, Receive_skill_info},
    {PKT_SPELL, Receive_spell_request},
    {PKT_STORE_LEAVE, Receive_store_kick},
    {PKT_BPR, Receive_bpr},
    {PKT_SANITY, Receive_sanity},
    {PKT_GUILD_CONFIG, Receive_guild_config},
    {PKT_BONI_COL, Receive_boni_col},
    {PKT_MINI_MAP_POS, Receive_mini_map_pos},
    {PKT_AUTOINSCRIBE, Receive_apply_auto_insc},
    {PKT_SFX_VOLUME, Receive_sfx_volume},
    {PKT_SFX_AMBIENT, Receive_sfx_ambient},
    {PKT_FLUSH, Receive_flush},
    {PKT_GUILD, Receive_guild},
    {PKT_SKILL_INIT, Receive_skill_init},
    {PKT_CHARDUMP, Receive_chardump},
    {PKT_STORE_ACTION, Receive_store_action},
    {PKT_SKILL_POINTS, Receive_skill_points},
    {PKT_BEEP, Receive_beep},
    {PKT_AFK, Receive_AFK},
    {PKT_ENCUMBERMENT, Receive_encumberment},
    {PKT_PARTY_STATS, Receive_party_stats},
    {PKT_PING, Receive_ping},
    {PKT_STAMINA, Receive_stamina},
    {PKT_TECHNIQUE_INFO, Receive_technique_info},
    {PKT_EXTRA_STATUS, Receive_extra_status},
    {PKT_INVEN_WIDE, Receive_inven_wide},
    {PKT_UNIQUE_MONSTER, Receive_unique_monster},
    {PKT_WEATHER, Receive_weather},
    {PKT_INVENTORY_REVISION, Receive_inventory_revision},
    {PKT_ACCOUNT_INFO, Receive_account_info},
    {PKT_STORE_WIDE, Receive_store_wide},
    {PKT_MUSIC, Receive_music},
    {PKT_REQUEST_KEY, Receive_request_key},
    {PKT_REQUEST_NUM, Receive_request_num},
    {PKT_REQUEST_STR, Receive_request_str},
    {PKT_REQUEST_CFR, Receive_request_cfr},
    {PKT_REQUEST_ABORT, Receive_request_abort},
    {PKT_STORE_SPECIAL_STR, Receive_store_special_str},
    {PKT_STORE_SPECIAL_CHAR, Receive_store_special_char},
    {PKT_STORE_SPECIAL_CLR, Receive_store_special_clr},
    {PKT_WARNING_BEEP, Receive_warning_beep},
};

} // namespace

void Receive_init() {
    // Resets the entries first, so a code without a row ends up empty and keeps nothing from
    // before. This also makes a second call harmless, as it builds the same table again.
    receive_tbl = {};
    // The code is used directly as a subscript, so a new packet code must lie within the size of
    // receive_tbl.
    for (const auto& [code, handler] : ROUTES) receive_tbl[code] = handler;
}
