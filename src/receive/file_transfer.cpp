/*
 * Handles both directions of file transfer through one packet, whose step says what it is about.
 * As receiver, the client answers a check with its own file's sum, and start, data and end with an
 * acknowledgement or an error. As sender, it passes the server's sums, acknowledgements and errors
 * on to the transfer code. read_file_packet reads the shared header and the fields of the step,
 * then Receive_file picks the action. Once no transfers remain after an end, the scripts are
 * reloaded.
 */
#include "receive/file_transfer.h"

#include "console/top_line.h"
#include "core/text.h"
#include "model/launch.h"
#include "net/codec.h"
#include "net/connection.h"
#include "net/senders.h"
#include "net/transfers.h"
#include "script/host.h"

#include <cstdint>
#include <string>

namespace {

/// The audio engine reads its event names only once, so reloading the scripts does not reach it.
bool updated_audio = false;

// Fields that a step does not carry keep these zero or empty values.
struct FilePacket {
    uint8_t step = 0;
    TransferId id = 0;
    std::string name;
    int16_t length = 0;
    std::string block;
    uint32_t sum = 0;
};

int read_file_packet(FilePacket& file) {
    PacketReader packet(rbuf);
    uint8_t code;
    packet.read("%c%c%hd", code, file.step, file.id);

    switch (file.step) {
    case PKT_FILE_CHECK:
    case PKT_FILE_INIT: packet.read("%s", file.name); break;
    case PKT_FILE_SUM: packet.read("%d", file.sum); break;
    case PKT_FILE_DATA:
        // A length of zero or less has no block behind it, so nothing more is read and the block
        // stays empty.
        if (packet.read("%hd", file.length) && file.length > 0) packet.read_raw(file.length, file.block);
        break;
    }
    return packet.status();
}

/// 1, or the codec's failure when there is no room for it, which ends the connection rather than leave the server
/// waiting for an answer that never comes.
int answer(TransferId id, DownloadResult result) {
    // Every result but done becomes an error for the server; the finer distinctions only serve the
    // messages on the screen.
    return send_packet("%c%c%hd", PKT_FILE, result == DownloadResult::done ? PKT_FILE_ACK : PKT_FILE_ERR, id);
}

DownloadResult begin_download(TransferId id, const std::string& name) {
    // Refusing here still produces an error answer, as the caller passes the result to answer.
    if (no_lua_updates) {
        c_msg_format("\377yIgnoring update for file %s [%d]", name, id);
        return DownloadResult::failed;
    }

    const DownloadResult result = local_file_init(id, name);
    if (result == DownloadResult::done) {
        c_msg_format("\377oReceiving updated file %s [%d]", name, id);
        // Nothing here lowers the flag again, so after one audio update every later reload repeats
        // the advice to restart.
        if (contains(name, "audio.lua")) updated_audio = true;
    } else if (result == DownloadResult::access_denied) {
        c_msg_print("\377rNo access to update files");
    }
    return result;
}

DownloadResult take_block(const FilePacket& file) {
    const DownloadResult result = local_file_write(file.id, file.length, file.block);
    // A denied access prints nothing at this step, though the server is told of an error all the
    // same.
    if (result == DownloadResult::failed) c_msg_format("\377rWrite failed [%d]", file.id);
    return result;
}

DownloadResult finish_download(TransferId id) {
    const DownloadResult result = local_file_close(id);
    switch (result) {
    case DownloadResult::done: c_msg_format("\377gReceived file %d", id); break;
    case DownloadResult::access_denied: c_msg_print("\377rNo access to lib directory!"); break;
    default: c_msg_print("\377rFile could not be written!");
    }
    return result;
}

void reload_scripts() {
    c_msg_print("\377GReinitializing Lua");
    reopen_lua();

    if (!updated_audio) return;
    c_msg_print("\377R* Audio information was updated - restarting the game is recommended! *");
    c_msg_print("\377R   Without a restart, you might be hearing the wrong sound effects.");
}

} // namespace

int Receive_file() {
    constexpr int NO_STEP = 0;

    FilePacket file;
    if (int status = read_file_packet(file); status <= 0) return status;

    const TransferId id = file.id;
    switch (file.step) {
    // A packet without a step is dropped without an answer.
    case NO_STEP: return 1;
    case PKT_FILE_CHECK: return send_packet("%c%c%hd%d", PKT_FILE, PKT_FILE_SUM, id, local_file_check(file.name));
    case PKT_FILE_INIT: return answer(id, begin_download(id, file.name));
    case PKT_FILE_DATA: return answer(id, take_block(file));
    case PKT_FILE_END: {
        // The file is closed first, so that the count below no longer depends on it being open,
        // and the server has its answer before the reload begins. A failed answer does not prevent
        // the reload; its status is returned afterwards.
        const int answered = answer(id, finish_download(id));
        // Waiting for the last transfer spares needless reloads: when three files overlap, only
        // the end that leaves none open triggers one. This holds even if that file failed.
        if (get_xfers_num() == 0) reload_scripts();
        return answered;
    }
    case PKT_FILE_SUM: check_return(id, file.sum); return 1;
    case PKT_FILE_ACK: local_file_ack(id); return 1;
    case PKT_FILE_ERR: local_file_err(id); return 1;
    // For an unknown step only the header has been read, and the server gets an error.
    default: return answer(id, DownloadResult::failed);
    }
}
