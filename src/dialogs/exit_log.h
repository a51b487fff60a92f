// The last question before the program ends.
#pragma once

/// Writes the chat or all messages to a file, asking first unless the command line has decided.
void offer_exit_log();
