// Using a skill.
#pragma once

/// Asks which skill, and activates it.
void do_cmd_activate_skill();

/// `item` is the slot to use it with, or -1 to ask when one is needed.
void do_activate_skill(int skill, int item);
