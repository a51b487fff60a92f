// How the dungeon master's orders travel: a group, and a short record whose first bytes select the action.
#pragma once

#include "core/text.h"
#include "net/senders.h"

#include <initializer_list>
#include <string>
#include <string_view>

enum MasterCommand {
    MASTER_CMD_LEVEL = 1,
    MASTER_CMD_BUILD,
    MASTER_CMD_SUMMON,
    MASTER_CMD_GENERATE,
    MASTER_CMD_PLAYER,
    MASTER_CMD_SCRIPT = 9,
};

/// The largest number that the server reads from one byte of a record.
constexpr int MAX_RECORD_NUMBER = 127;

/// The record goes as a text, so it ends at its first zero byte.
inline void send_record(MasterCommand command, std::initializer_list<int> bytes, std::string_view text = "") {
    const std::string record = std::string(bytes.begin(), bytes.end()) + std::string(text);
    Send_master(command, until_nul(record));
}
