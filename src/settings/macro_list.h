// The list of all macros.
#pragma once

/// Pages through the macro table, which must not be empty. The last action shown becomes the current one.
void list_macros();
