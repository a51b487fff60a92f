// The texts that the stand-in has to show: the message of the day and the paged listings.
#pragma once

#include "standin/game.h"

Lines message_of_the_day();

/// The fields are the kind of listing and its first wanted line.
void send_listing(Game& game, const Fields& fields);
