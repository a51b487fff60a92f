// How a terminal's requests reach its window.
#pragma once

#include "desktop/term_data.h"

/// Creates the record's terminal in its configured size.
void term_data_link(term_data& td);
