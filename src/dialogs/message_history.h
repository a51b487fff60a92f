// Browsing old messages.
#pragma once

void do_cmd_messages();
void do_cmd_messages_chatonly();
