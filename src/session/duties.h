// What has to be done in every frame, whether the main loop or a key wait is running.
#pragma once

/// Pings, weather, gliding volumes and the hourly time stamp.
void do_ping();

void do_mail();

/// Hands the duties to the key wait.
void install_key_wait_duties();
