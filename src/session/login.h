// Logging in to one of the account's characters.
#pragma once

constexpr int LOGIN_OK = 0;
constexpr int LOGIN_NEEDS_CREATION = 3;

/// Settles cname, sends it and gives the server's answer, which may be any byte; quits when there is none.
int Net_login();
