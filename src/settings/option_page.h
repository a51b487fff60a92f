// The editor of one page of option switches.
#pragma once

#include "model/options.h"

#include <string_view>

void do_cmd_options_aux(OptionPage page, std::string_view title);
