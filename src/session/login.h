// Logging in to one of the account's characters.
#pragma once

/// Settles cname, sends it and gives the server's answer; quits when there is none.
int Net_login();
