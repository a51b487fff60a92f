// The line on which the player chats.
#pragma once

void cmd_message();
