// The player's option switches, and the table that names, describes and pages them.
#pragma once

#include <array>
#include <string_view>

/// Most switches are only passed on to the server, which acts on them.
struct client_opts {
    // The 106 switches match in number the rows that option_info is declared with, so a new switch
    // needs a row and a larger array bound. Their order here is free, since each row points to its
    // switch.
    bool rogue_like_commands;
    bool warn_unique_credit;
    bool other_query_flag;
    bool newbie_hints;
    // The player record has a signed byte of this name too, as it has for several switches below.
    // They are separate storage: setting one does not change the other.
    bool use_old_target;
    bool always_pickup;
    bool always_repeat;
    bool depth_in_feet;
    bool stack_force_notes;
    bool stack_force_costs;
    bool hilite_chat;
    bool show_weights;
    bool hibeep_chat;
    bool font_map_solid_walls;
    bool use_color;
    bool ring_bell;
    bool find_ignore_stairs;
    bool find_ignore_doors;
    bool find_cut;
    bool find_examine;
    bool disturb_move;
    bool disturb_near;
    bool disturb_panel;
    bool disturb_state;
    bool disturb_minor;
    bool disturb_other;
    bool alert_hitpoint;
    bool alert_afk_dam;
    bool auto_afk;
    bool newb_suicide;
    bool stack_allow_items;
    bool stack_allow_wands;
    bool uniques_alive;
    bool overview_startup;
    bool view_perma_grids;
    bool view_torch_grids;
    bool no_verify_destroy;
    // The classes concerned are those that comes_in_bulk accepts: ammunition, snacks, spikes and
    // supplies.
    bool whole_ammo_stack;
    bool recall_flicker;
    bool time_stamp_chat;
    bool page_on_privmsg;
    bool page_on_afk_privmsg;
    bool auto_untag;
    bool big_map;
    bool view_reduce_lite;
    bool view_reduce_view;
    bool safe_float;
    bool no_combat_sfx;
    bool no_magicattack_sfx;
    bool no_defense_sfx;
    bool player_list;
    bool player_list2;
    bool view_animated_lite;
    bool censor_swearing;
    bool safe_macros;
    bool view_shade_walls;
    bool view_lamp_lite;
    bool view_shade_floor;
    bool view_granite_lite;
    bool view_special_lite;
    bool easy_open;
    bool easy_disarm;
    bool easy_tunnel;
    bool clear_inscr;
    bool auto_inscribe;
    bool view_lite_extra;
    bool taciturn_messages;
    bool limit_chat;
    bool thin_down_flush;
    bool auto_target;
    bool autooff_retaliator;
    bool wide_scroll_margin;
    bool fail_no_melee;
    bool always_show_lists;
    bool target_history;
    bool linear_stats;
    bool exp_need;
    bool short_item_names;
    bool disable_flush;
    bool hide_unusable_skills;
    bool allow_paging;
    bool audio_paging;
    bool paging_master_volume;
    bool paging_max_volume;
    bool no_ovl_close_sfx;
    bool ovl_sfx_attack;
    bool half_sfx_attack;
    bool cut_sfx_attack;
    bool ovl_sfx_command;
    bool ovl_sfx_misc;
    bool ovl_sfx_mon_attack;
    bool ovl_sfx_mon_spell;
    bool ovl_sfx_mon_misc;
    bool no_monsterattack_sfx;
    bool no_shriek_sfx;
    bool keep_topline;
    bool no_store_bell;
    bool quiet_house_sfx;
    bool no_house_sfx;
    bool no_weather;
    bool hilite_player;
    bool alert_mana;
    bool no_verify_sell;
    bool exp_bar;
    bool consistent_players;
    bool flash_player;
};

// Starts with every switch false, as static storage does; the defaults in o_norm take effect only
// when code copies them here.
inline client_opts c_cfg;

// Numbered from 1 in this order, so PAGE_INTERFACE_2 is 4, and a zeroed value names no page.
enum OptionPage { PAGE_INTERFACE_1 = 1, PAGE_GAME_PLAY_1, PAGE_GAME_PLAY_2, PAGE_INTERFACE_2, PAGE_AUDIO };

struct option_type {
    // The table is const but this target is not, so a switch can be changed through its row.
    bool* o_var;
    bool o_norm; // the default
    OptionPage o_page;
    // A view owns no characters, so it must refer to text that lasts as long as the table, such as
    // a literal.
    std::string_view o_text; // the name in pref files
    std::string_view o_desc;
    // A row may leave this out to be listed. An option that is hidden still keeps its row, because
    // the index of every later one depends on it.
    bool o_enabled = true; // listed on its page
};

/// A row's index is the option's place on the wire, so rows never move.
extern const std::array<option_type, 106> option_info;

/// The row of a switch in c_cfg.
int option_index(const bool& option);

void reset_options();
