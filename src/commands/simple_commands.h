// The commands that need no item and no direction.
#pragma once

#include "net/senders.h"

/// Passes on a key that means nothing to the client.
inline void cmd_raw_key(int key) { Send_raw_key(key); }

inline void cmd_stay() { Send_stay(); }
inline void cmd_rest() { Send_rest(); }
inline void cmd_go_up() { Send_go_up(); }
inline void cmd_go_down() { Send_go_down(); }
inline void cmd_search() { Send_search(); }
inline void cmd_toggle_search() { Send_toggle_search(); }
inline void cmd_sip() { Send_sip(); }
inline void cmd_cloak() { Send_cloak(); }
inline void cmd_telekinesis() { Send_telekinesis(); }
inline void cmd_target_friendly() { Send_target_friendly(0); }
inline void cmd_BBS() { Send_BBS(); }
inline void cmd_redraw() { Send_redraw(0); }
inline void cmd_clear_actions() { Send_clear_actions(); }
inline void cmd_clear_buffer() { Send_clear_buffer(); }

void cmd_drop_gold();
void cmd_ghost();
void cmd_load_pref();
void cmd_suicide();
void cmd_quit();
