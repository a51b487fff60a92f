// The command prompt.
#pragma once

/// Turns the next key into command_cmd and command_dir; leaves them alone when no key is waiting.
void request_command();
