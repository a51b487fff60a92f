/*
 * Gives scripts their basic tools: bit functions, colours, the senders, screen output and the
 * running of further scripts. tolua_util_open registers them group by group from lists, so a
 * client function becomes callable once it is added to a list here. init_lua calls it after
 * open_bitlib and before the first script runs. The functions that run chunks lead back into the
 * same interpreter, beneath the script that called them.
 */
#include "console/print.h"
#include "console/prompts.h"
#include "console/top_line.h"
#include "model/server.h"
#include "net/senders.h"
#include "script/binding/binder.h"
#include "script/binding/objects.h"
#include "script/bit_library.h"
#include "script/host.h"
#include "script/packages.h"
#include "script/script_files.h"
#include "term/term.h"

using namespace binding;
using dialect::define_functions;

namespace {

void define_colours(lua_State* L) {
    // clang-format off
    define_constants(L, {
        CONSTANT(TERM_DARK), CONSTANT(TERM_WHITE), CONSTANT(TERM_SLATE), CONSTANT(TERM_ORANGE), CONSTANT(TERM_RED),
        CONSTANT(TERM_GREEN), CONSTANT(TERM_BLUE), CONSTANT(TERM_UMBER), CONSTANT(TERM_L_DARK), CONSTANT(TERM_L_WHITE),
        CONSTANT(TERM_VIOLET), CONSTANT(TERM_YELLOW), CONSTANT(TERM_L_RED), CONSTANT(TERM_L_GREEN),
        CONSTANT(TERM_L_BLUE), CONSTANT(TERM_L_UMBER),
    });
    // clang-format on
}

// BOUND is given nothing but the C++ function, so scripts know each sender by its C++ name, and
// renaming one there renames it for scripts too.
void define_senders(lua_State* L) {
    // clang-format off
    define_functions(L, {
        BOUND(Send_raw_key), BOUND(Send_telekinesis), BOUND(Send_search), BOUND(Send_walk), BOUND(Send_run),
        BOUND(Send_drop), BOUND(Send_drop_gold), BOUND(Send_tunnel), BOUND(Send_stay), BOUND(Send_toggle_search),
        BOUND(Send_rest), BOUND(Send_go_up), BOUND(Send_go_down), BOUND(Send_open), BOUND(Send_close), BOUND(Send_bash),
        BOUND(Send_disarm), BOUND(Send_wield), BOUND(Send_observe), BOUND(Send_take_off), BOUND(Send_destroy),
        BOUND(Send_inscribe), BOUND(Send_uninscribe), BOUND(Send_autoinscribe), BOUND(Send_steal), BOUND(Send_quaff),
        BOUND(Send_read), BOUND(Send_aim), BOUND(Send_use), BOUND(Send_zap), BOUND(Send_zap_dir), BOUND(Send_fill),
        BOUND(Send_eat), BOUND(Send_activate), BOUND(Send_target), BOUND(Send_target_friendly), BOUND(Send_look),
        BOUND(Send_msg), BOUND(Send_fire), BOUND(Send_throw), BOUND(Send_item), BOUND(Send_ghost), BOUND(Send_map),
        BOUND(Send_locate), BOUND(Send_store_purchase), BOUND(Send_store_sell), BOUND(Send_store_leave),
        BOUND(Send_store_confirm), BOUND(Send_redraw), BOUND(Send_special_line), BOUND(Send_party), BOUND(Send_guild),
        BOUND(Send_purchase_house), BOUND(Send_suicide), BOUND(Send_options), BOUND(Send_screen_dimensions),
        BOUND(Send_master), BOUND(Send_clear_buffer), BOUND(Send_clear_actions), BOUND(Send_King),
        BOUND(Send_admin_house), BOUND(Send_spike), BOUND(Send_skill_mod), BOUND(Send_store_examine),
        BOUND(Send_store_command), BOUND(Send_activate_skill),
    });
    // clang-format on
}

void define_screen_functions(lua_State* L) {
    // clang-format off
    define_functions(L, {
        BOUND(prt), BOUND(c_prt), BOUND(c_msg_print), BOUND(Term_fresh), BOUND(Term_set_cursor), BOUND(Term_gotoxy),
        BOUND(Term_draw), BOUND(Term_addch), BOUND(Term_addstr), BOUND(Term_putch), BOUND(Term_putstr),
        BOUND(Term_erase), BOUND(Term_clear), BOUND(Term_redraw),
    });
    // clang-format on
}

} // namespace

void tolua_util_open(lua_State* L) {
    open_run_time(L);
    define_bound_bit_functions(L);
    // In Lua the number 0 counts as true in a condition, so a script has to compare with FALSE and
    // not just test a value.
    define_constants(L, {{"TRUE", 1}, {"FALSE", 0}});
    define_colours(L);
    define_senders(L);
    define_screen_functions(L);
    // vesk_dofile gives true for a failure, not for success. get_check2 is written out in full
    // because it carries Takes::players_time, as the item prompts of the player package do.
    define_functions(L, {BOUND_WITH_INDEX(vesk_dofile),
                         BOUND_WITH_INDEX(exec_lua),
                         BOUND_WITH_INDEX(string_exec_lua),
                         BOUND(cat_script),
                         {"get_check2", bound<get_check2, Takes::players_time>}});
    // The variable itself is bound, not a copy of its number as with the constants, so scripts see
    // what it holds at the time.
    define_variable<server_protocol>(L, "server_protocol");
}
