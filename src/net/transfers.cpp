/*
 * Copies library files both ways over the game connection, in blocks of at most 256 bytes. A
 * download gathers in a scratch file and reaches its real path only in local_file_close, so one
 * that breaks off leaves the old file as it was. An upload starts in remote_update and waits for
 * the server's sum in check_return; after that do_xfers sends a block and local_file_ack permits
 * the next. Two maps, keyed by id, hold what is under way.
 */
#include "net/transfers.h"

#include "core/format.h"
#include "core/random.h"
#include "core/text.h"
#include "net/connection.h"
#include "net/senders.h"
#include "net/sockbuf.h"
#include "platform/files.h"
#include "platform/library.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace {

constexpr int BLOCK_SIZE = 256;

// Each download holds a file open, and the player's own files need descriptors too.
constexpr size_t MAX_DOWNLOADS = 256;

struct Download {
    std::string path;
    File received;
};

struct Upload {
    // From AWAITING_SUM an upload goes to AWAITING_ACK, then swings between READY and AWAITING_ACK
    // block by block, and leaves READY for AWAITING_LAST_ACK at the end. Only READY lets do_xfers
    // send, so at most one block is unacknowledged.
    enum Stage { AWAITING_SUM, AWAITING_ACK, READY, AWAITING_LAST_ACK };

    std::string name;
    Stage stage = AWAITING_SUM;
    std::string content;
    size_t sent = 0;
};

// Each side numbers the transfers that it starts, so one id may be in both.
std::map<TransferId, Download> downloads;
std::map<TransferId, Upload> uploads;

std::optional<std::string> path_in_library(std::string_view name) {
    if (!stays_inside(name)) return std::nullopt;

    std::string path(name);
    std::ranges::replace_if(path, is_separator, '/');
    return CAVRUND_DIR + path;
}

std::optional<std::string> read_library_file(std::string_view name) {
    const auto path = path_in_library(name);
    return path ? read_file(*path) : std::nullopt;
}

uint32_t do_sum(std::string_view bytes) {
    constexpr uint32_t MODULUS = 65521;

    uint32_t sum = 1;
    for (unsigned char byte : bytes) sum = (sum + byte) % MODULUS;
    // The low half is the running sum and the high half twice that, both below 65521 and so within
    // 16 bits. The single byte 97 gives 98 and 196, or 0x00C40062; no bytes give 1. check_return
    // compares this with the server's sum, so both ends must calculate alike.
    return bytes.empty() ? sum : (2 * sum % MODULUS) << 16 | sum;
}

File ftmpopen() {
    constexpr std::string_view LETTERS = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static unsigned counter = 0;

    std::string extension(3, ' ');
    for (char& letter : extension) letter = LETTERS[Rand_div(LETTERS.size())];

    return open_scratch_file(format("%s/xfer_%ud.%s", CAVRUND_DIR, counter++, extension));
}

// Must be called directly after the failed file operation, while errno still belongs to it.
DownloadResult failure_from_errno() { return errno == EACCES ? DownloadResult::access_denied : DownloadResult::failed; }

TransferId new_fileid() {
    static TransferId last = 0;
    // When the increment wraps round to 0, the id becomes 1, so 0 is never given out.
    if (++last == 0) last = 1;
    return last;
}

int Send_file_check(TransferId id, std::string_view name) {
    return send_packet("%c%c%hd%s", PKT_FILE, PKT_FILE_CHECK, id, name);
}

int Send_file_init(TransferId id, std::string_view name) {
    return send_packet("%c%c%hd%s", PKT_FILE, PKT_FILE_INIT, id, name);
}

int Send_file_end(TransferId id) { return send_packet("%c%c%hd", PKT_FILE, PKT_FILE_END, id); }

int Send_file_data(TransferId id, std::string_view block) {
    // Two single bytes and two %hd fields of two bytes each.
    constexpr size_t HEAD_SIZE = 6;

    // A head without its block would garble all that follows it.
    Net_flush();
    // Checked for head and block together, before either is written. A full block needs more than
    // 262 bytes of room.
    if (wbuf.room() <= HEAD_SIZE + block.size()) {
        std::puts("failed sending file data");
        return -1;
    }
    send_packet("%c%c%hd%hd", PKT_FILE, PKT_FILE_DATA, id, block.size());
    return Sockbuf_write(wbuf, block);
}

/// What finds no room in the buffer is tried again in the next frame.
void send_next_block(TransferId id, Upload& upload) {
    // A file of 600 bytes goes out as 256, 256 and 88. The empty block after them brings the end
    // packet.
    const std::string_view block = skip(upload.content, upload.sent).substr(0, BLOCK_SIZE);
    if (block.empty()) {
        if (Send_file_end(id) > 0) upload.stage = Upload::AWAITING_LAST_ACK;
    } else if (Send_file_data(id, block) > 0) {
        upload.sent += block.size();
        upload.stage = Upload::AWAITING_ACK;
    }
}

// Gives null for an unknown id and for a wrong stage, so an answer that comes late or twice
// changes nothing.
Upload* upload_at_stage(TransferId id, Upload::Stage stage) {
    const auto found = uploads.find(id);
    return found != uploads.end() && found->second.stage == stage ? &found->second : nullptr;
}

} // namespace

size_t get_xfers_num() { return downloads.size() + uploads.size(); }

uint32_t local_file_check(std::string_view name) {
    const auto content = read_library_file(name);
    // An empty file gives 1, which sets it apart from a missing one.
    return content ? do_sum(*content) : 0;
}

void local_file_err(TransferId id) {
    // If both maps hold the id, only the upload is dropped.
    if (!uploads.erase(id)) downloads.erase(id);
}

DownloadResult local_file_init(TransferId id, std::string_view name) {
    // A repeated id starts afresh, and its old entry does not count towards the limit below.
    downloads.erase(id);

    const auto path = path_in_library(name);
    if (!path || downloads.size() >= MAX_DOWNLOADS) return DownloadResult::failed;

    File file = ftmpopen();
    if (!file) return failure_from_errno();

    downloads[id] = {*path, std::move(file)};
    return DownloadResult::done;
}

DownloadResult local_file_write(TransferId id, int length, std::string_view block) {
    const auto found = downloads.find(id);
    if (found == downloads.end()) return DownloadResult::unknown_id;

    const bool acceptable = length >= 0 && length <= BLOCK_SIZE;
    if (acceptable && append_to(found->second.received, block)) return DownloadResult::done;

    // One bad block ends the whole download, since a gap would spoil the file. Later blocks with
    // this id get unknown_id.
    downloads.erase(found);
    return DownloadResult::failed;
}

DownloadResult local_file_close(TransferId id) {
    // Taken out of the map first, so the id is free again however the close ends.
    const auto finished = downloads.extract(id);
    if (!finished) return DownloadResult::unknown_id;

    const auto content = read_back(finished.mapped().received);
    if (!content) return DownloadResult::failed;
    return write_file(finished.mapped().path, *content) ? DownloadResult::done : failure_from_errno();
}

bool remote_update(std::string_view name) {
    if (!stays_inside(name)) return false;

    const TransferId id = new_fileid();
    // Sent before the upload is recorded, so a failed send leaves no entry waiting for a sum.
    if (Send_file_check(id, name) < 0) return false;

    uploads[id] = {.name = std::string(name)};
    return true;
}

void check_return(TransferId id, uint32_t server_sum) {
    Upload* upload = upload_at_stage(id, Upload::AWAITING_SUM);
    if (!upload) return;

    auto content = read_library_file(upload->name);
    // Equal sums mean that the server needs no copy. A file that cannot be read or a packet that
    // finds no room ends the upload too.
    if (content && do_sum(*content) != server_sum && Send_file_init(id, upload->name) > 0) {
        upload->content = std::move(*content);
        upload->stage = Upload::AWAITING_ACK;
    } else {
        uploads.erase(id);
    }
}

void local_file_ack(TransferId id) {
    // The two stages exclude each other: an upload made READY here does not match the next line.
    if (Upload* upload = upload_at_stage(id, Upload::AWAITING_ACK)) upload->stage = Upload::READY;
    if (upload_at_stage(id, Upload::AWAITING_LAST_ACK)) uploads.erase(id);
}

void do_xfers() {
    // send_next_block changes an upload but erases none, so the loop over the map stays valid.
    // Each upload sends at most one block per call.
    for (auto& [id, upload] : uploads) {
        if (upload.stage == Upload::READY) send_next_block(id, upload);
    }
}
