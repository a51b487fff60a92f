// Logging in to one of the account's characters.
#pragma once

/// The server's answer to a name that is new to it.
constexpr int LOGIN_NEEDS_CREATION = 3;

/// Settles cname, sends it and gives the server's answer; quits when there is none.
int Net_login();
