// The file transfers that are running, in both directions. Files are named from the root of the library,
// and a name that would lead out of it is refused.
#pragma once

#include <cstdint>
#include <string_view>

/// The second byte of a PKT_FILE; the id of the transfer follows it.
enum FileStep : uint8_t {
    PKT_FILE_DATA = 1,
    PKT_FILE_END,
    PKT_FILE_CHECK,
    PKT_FILE_ACK,
    PKT_FILE_ERR,
    PKT_FILE_SUM,
    PKT_FILE_INIT,
};

using TransferId = uint16_t;

size_t get_xfers_num();

/// The checksum by which both sides compare a file; 0 when it cannot be read.
uint32_t local_file_check(std::string_view name);

/// The server has given up on a transfer.
void local_file_err(TransferId id);

enum class DownloadResult { done, unknown_id, access_denied, failed };

// The steps of a download. A step that fails ends the download, and only the last one touches the old file.
DownloadResult local_file_init(TransferId id, std::string_view name);
DownloadResult local_file_write(TransferId id, int length, std::string_view block);
DownloadResult local_file_close(TransferId id);

/// Offers a file of the library to the server, which takes it if its own differs; false when the name is refused.
bool remote_update(std::string_view name);

// The server's answers during an upload.
void check_return(TransferId id, uint32_t server_sum);
void local_file_ack(TransferId id);

/// Moves each upload on by at most one block.
void do_xfers();
