// Which view each of the eight windows shows.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

constexpr int TERM_COUNT = 8;

/// Views: the bits of window_flag, and of p_ptr->window while they wait to be drawn again.
enum : uint32_t {
    PW_INVEN = 0x01,
    PW_EQUIP = 0x02,
    PW_CHARACTER = 0x04,
    PW_MSG_NOCHAT = 0x08,
    PW_MSG_ALL = 0x10,
    PW_MSG_CHAT = 0x20,
    PW_MINIMAP = 0x40,
    PW_LAGOMETER = 0x80,

    PW_MESSAGES = PW_MSG_NOCHAT | PW_MSG_ALL | PW_MSG_CHAT,
};

inline std::array<uint32_t, TERM_COUNT> window_flag;

/// By bit number; the mini-map is not offered.
constexpr std::array<std::string_view, 8> window_flag_desc{"Display inven/equip",
                                                           "Display equip/inven",
                                                           "Display character",
                                                           "Display non-chat messages",
                                                           "Display all messages",
                                                           "Display chat messages",
                                                           "",
                                                           "Display lag-o-meter"};

inline std::array<std::string, TERM_COUNT> cav_term_name{"Quellor", "Msg/Chat",  "Inventory", "Character",
                                                         "Chat",    "Equipment", "Term-6",    "Term-7"};

enum SheetPage { SHEET_ABILITIES, SHEET_HISTORY, SHEET_GRID };

/// The page that the character sheet shows, wherever it is shown.
inline SheetPage csheet_page = SHEET_ABILITIES;
