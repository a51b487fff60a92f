// The screen that shows the state of the account and changes its password.
#pragma once

void do_cmd_options_acc();

/// Draws the account's state, if the screen is open.
void display_account_information();
