// The options menu and its pages.
#pragma once

void do_cmd_options();
