// Which key runs which command.
#pragma once

/// Runs command_cmd.
void process_command();
