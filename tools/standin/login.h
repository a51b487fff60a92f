// From the contact packet to the start of play. Any account name and password are let in.
#pragma once

#include "standin/character.h"
#include "standin/link.h"

/// Gives the chosen character; a new one has been added to the roster.
Character& log_in(Link& link, Roster& roster);
