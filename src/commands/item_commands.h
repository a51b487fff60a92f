// The commands that begin by asking for an item.
#pragma once

// Wearing.
void cmd_wield();
void cmd_wield2();
void cmd_take_off();
void cmd_swap();

// Using.
void cmd_eat();
void cmd_quaff();
void cmd_read_scroll();
void cmd_use_staff();
void cmd_aim_wand();
void cmd_zap_rod();
void cmd_activate();
void cmd_refill();
void cmd_throw();

/// Uses an item in the way that suits its class.
void cmd_all_in_one();

// Looking after the pack.
void cmd_observe();
void cmd_browse();
void cmd_drop();
void cmd_destroy();
void cmd_force_stack();
void cmd_apply_autoins();
