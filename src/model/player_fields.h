// The fields of the player record that scripts can see, in groups of one type.
// Scripts are shared with the server and expect its whole record, though packets fill only a few of these.
// Flags are signed bytes, since a script may store any small number in them.
#pragma once

#include <cstdint>

// clang-format off
#define PLAYER_FIELDS(GROUP) \
    GROUP(int32_t, conn, look_index, current_sell_price, store_num, id, au, max_exp, exp, total_weight, \
          current_char, esp_link) \
    GROUP(uint32_t, dna, notice, update, redraw, window, telepathy) \
    GROUP(uint16_t, exp_frac, chp_frac, csp_frac, party, total_winner, retire_timer, noscore, esp_link_flags, \
          esp_link_end, csane_frac) \
    GROUP(uint8_t, lives, prace, pclass, male, oops, hitdie, new_level_method, guild, special_file_type, last_dir, \
          find_current, find_prevdir, bow_brand_t, confusing, stunning, searching, drain_exp, xtra_might, tval_xtra, \
          tval_ammo, mode, esp_link_type) \
    GROUP(int16_t, ghost, fruit_bat, skill_points, expfact, lev, mhp, chp, msp, csp, inven_cnt, equip_cnt, max_plv, \
          max_dlv, py, px, cur_hgt, cur_wid, target_who, target_col, target_row, health_who, view_n, lite_n, temp_n, \
          target_n, max_panel_rows, max_panel_cols, panel_row, panel_col, panel_row_min, panel_row_max, \
          panel_col_min, panel_col_max, panel_col_prt, panel_row_prt, panel_row_old, panel_col_old, died_from_depth, \
          command_rep, running, energy_use, current_spell, current_mind, current_rod, current_activation, \
          current_enchant_h, current_enchant_d, current_enchant_a, current_identify, current_star_identify, \
          current_recharge, current_artifact, current_curse, current_selling, current_sell_amt, fast, slow, blind, \
          paralyzed, confused, afraid, image, poisoned, cut, stun, protevil, zeal, zeal_power, martyr, \
          martyr_timeout, invuln, hero, shero, fury, shield, blessed, tim_invis, tim_infra, tim_wraith, \
          tim_meditation, tim_invisibility, tim_invis_power, tim_traps, tim_manashield, tim_mimic, tim_mimic_what, \
          bow_brand, bow_brand_d, prob_travel, st_anchor, tim_esp, adrenaline, biofeedback, auto_tunnel, \
          body_monster, oppose_acid, oppose_elec, oppose_fire, oppose_cold, oppose_pois, word_recall, energy, food, \
          old_lite, old_view, old_food_aux, cur_lite, reduc_fire, reduc_elec, reduc_acid, reduc_cold, invis, \
          dis_to_h, dis_to_d, dis_to_a, dis_ac, to_h, to_d, to_a, ac, see_infra, skill_dis, skill_dev, skill_sav, \
          skill_stl, skill_srh, skill_fos, skill_thn, skill_thb, skill_tht, skill_dig, num_blow, num_fire, \
          num_spell, pspeed, msane, csane) \
    GROUP(int8_t, alive, death, new_level_flag, carry_query_flag, use_old_target, always_pickup, stack_force_notes, \
          stack_force_costs, find_ignore_stairs, find_ignore_doors, find_cut, find_examine, disturb_move, \
          disturb_near, disturb_panel, disturb_state, disturb_minor, disturb_other, stack_allow_items, \
          stack_allow_wands, view_perma_grids, view_torch_grids, view_reduce_lite, view_reduce_view, view_lamp_lite, \
          view_shade_floor, view_granite_lite, view_special_lite, easy_open, easy_disarm, easy_tunnel, clear_inscr, \
          auto_inscribe, taciturn_messages, last_words, find_openarea, find_breakright, find_breakleft, resting, \
          wraith_in_wall, cumber_armor, cumber_glove, heavy_wield, heavy_shield, heavy_shoot, icky_wield, \
          awkward_wield, immune_acid, immune_elec, immune_fire, immune_cold, resist_acid, resist_elec, resist_fire, \
          resist_cold, resist_pois, resist_conf, resist_sound, resist_lite, resist_dark, resist_chaos, resist_disen, \
          resist_shard, resist_nexus, resist_blind, resist_neth, resist_fear, sustain_str, sustain_int, sustain_wis, \
          sustain_dex, sustain_con, sustain_chr, aggravate, teleport, feather_fall, lite, free_act, see_inv, \
          resist_time, resist_mana, immune_poison, immune_water, resist_water, regenerate, hold_life, slow_digest, \
          bless_blade, impact, auto_id, body_changed, anti_magic, black_breath) \
    GROUP(version_type, version) \
    GROUP(worldpos, recall_pos, wpos, own1, own2) \
    GROUP(Reference<hostile_type>, hostile) \
    GROUP(Reference<player_list_type>, blood_bond) \
    GROUP(Reference<object_type>, current_telekinesis) \
    GROUP(Chars<80>, name, basename, realname, hostname, addr, died_from, died_from_list) \
    GROUP(Chars<128>, savefile, infofile) \
    GROUP(Chars<256>, f_char) \
    GROUP(Chars<1024>, d_char, k_char) \
    GROUP(Chars<1152>, r_char) \
    GROUP(Bytes<256>, f_attr) \
    GROUP(Bytes<512>, wild_map) \
    GROUP(Bytes<529>, lite_y, lite_x) \
    GROUP(Bytes<1024>, d_attr, k_attr) \
    GROUP(Bytes<1152>, r_attr) \
    GROUP(Bytes<1536>, view_y, view_x, temp_y, temp_x, target_y, target_x) \
    GROUP(Chars<256>, trap_ident) \
    GROUP(Chars<1024>, obj_aware, obj_tried) \
    GROUP(Shorts<6>, stat_max, stat_cur, stat_use, stat_top, stat_add, stat_ind) \
    GROUP(Shorts<100>, player_hp) \
    GROUP(Shorts<1152>, r_killed) \
    GROUP(Shorts<1536>, target_idx) \
    GROUP(Longs<3>, innate_spells) \
    GROUP(SkillStandings, s_info)
// clang-format on
