// The menu of the party and guild commands.
#pragma once

void cmd_party();
