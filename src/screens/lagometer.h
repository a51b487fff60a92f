// The screen that shows the round trips of the last minute.
#pragma once

void cmd_lagometer();
