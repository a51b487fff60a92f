// The screen of each window's font and visibility.
#pragma once

void do_cmd_options_fonts();
