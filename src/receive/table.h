// Which handler takes which packet.
#pragma once

/// Fills receive_tbl.
void Receive_init();
