// Makes a macro in three steps: what it does, the details and the target, and its key.
#pragma once

void macro_wizard();
