// Warnings and the way out for a front end that has no message boxes: they are shown on the main terminal.
#pragma once

/// Fills those of plog_aux and quit_aux that are still empty.
void install_fallback_hooks();
