// The listing that the page browser shows; the server keeps its lines and sends them a page at a time.
#pragma once

enum {
    SPECIAL_LINE_NONE,
    SPECIAL_LINE_UNIQUES,
    SPECIAL_LINE_ARTIFACTS,
    SPECIAL_LINE_PLAYERS,
    SPECIAL_LINE_OTHER,
    SPECIAL_LINE_SCORES,
    SPECIAL_LINE_HELP,
    SPECIAL_LINE_PLAYER_EQUIP,
    SPECIAL_LINE_SERVER_LOG,
    SPECIAL_LINE_RFE_LOG,

    // These are only asked for: the server answers by opening a SPECIAL_LINE_OTHER listing.
    SPECIAL_LINE_SERVER_SETTINGS,
    SPECIAL_LINE_MONSTERS,
    SPECIAL_LINE_OBJECTS,
    SPECIAL_LINE_HOUSES,
    SPECIAL_LINE_TRAPS,
    SPECIAL_LINE_RECALL,
    SPECIAL_LINE_NEWS,
};

inline int special_line_type = SPECIAL_LINE_NONE;
inline int cur_line = 0;
inline int max_line = 0; // as the server reports it; 0 until its first line arrives
inline int special_page_size = 0;
inline bool perusing = false;
