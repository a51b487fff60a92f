// The packets about the connection and the account.
#pragma once

int Receive_keepalive();
int Receive_end();
int Receive_ping();
int Receive_account_info();
int Receive_quit();
