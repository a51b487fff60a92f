// The screen on which skill points are spent.
#pragma once

void do_cmd_skill();
