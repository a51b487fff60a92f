// The question, asked on the first run only, whether the map should be twice as high.
#pragma once

/// Asks if the question is due, and keeps a yes in the character's option file.
void offer_big_map();
