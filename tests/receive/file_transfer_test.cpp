/*
 * Plays the server's side of the file transfer protocol, for downloads into the library and
 * uploads from it. Steps are built with file_packet and block, and answer_to sends them and
 * returns what the client wrote back. A download runs INIT, DATA blocks and END, with an ACK for
 * each; an upload runs CHECK, SUM and INIT, after which each ACK releases the next block.
 * Transfers are told apart by their id, so several can be open at once.
 */
#include "model/launch.h"
#include "net/transfers.h"
#include "script/host.h"
#include "support/rig.h"

#include <filesystem>

namespace {

// These values travel as the byte after PKT_FILE. The tests use 0 and 99 as steps outside this
// range.
enum { DATA = 1, END, CHECK, ACK, ERR, SUM, INIT };

template <class... Fields>
std::string file_packet(int step, int id, const Fields&... fields) {
    return packet(PKT_FILE, step, i16{id}, fields...);
}

// The length goes ahead of the bytes, so a block may contain zero bytes.
std::string block(int id, const std::string& bytes) {
    return file_packet(DATA, id, i16{std::ssize(bytes)}, raw{bytes});
}

class FileTransfer : public Playing {
protected:
    FileTransfer() {
        use_shipped("scpt");
        init_lua();
    }

    // Returns all that the client has written since the last collection, so an empty string can be
    // passed just to fetch earlier answers.
    std::string answer_to(const std::string& bytes) {
        server.send_bytes(bytes);
        pass_time(10ms);
        return server.received();
    }

    // Counts directories as well as files, at any depth, so a temporary file left in the library
    // changes the result.
    auto library_size() const {
        return std::ranges::distance(std::filesystem::recursive_directory_iterator(library_file("")));
    }
};

TEST_F(FileTransfer, OnlyFilesOfTheLibraryHaveAChecksum) {
    put_file("text/abc", "abc");
    put_file("text/empty", "");
    put_file("text/long", std::string(5000, '\377'));

    // The low sixteen bits are one plus the sum of the bytes, modulo 65521: "abc" gives 1 + 97 +
    // 98 + 99 = 295, and 5000 bytes of 255 give 1275001, which leaves 30102 or 0x7596. An empty
    // file therefore has sum 1, while 0 stands for a name that is missing, a directory or outside
    // the library.
    const std::pair<std::string, int64_t> cases[] = {
        {"text/abc", 38666535},  {"text\\abc", 38666535},
        {"text/empty", 1},       {"text/long", 0xEB2C'7596},
        {"text/none", 0},        {"text", 0},
        {"user/../text/abc", 0}, {library_file("text/abc"), 0},
    };
    for (const auto& [name, sum] : cases)
        EXPECT_EQ(answer_to(file_packet(CHECK, 7, name)), file_packet(SUM, 7, i32{sum})) << name;
}

TEST_F(FileTransfer, ABatchSentByteByByteTakesEffectAfterItsLastFile) {
    // The appended assignment makes it visible from Lua that the new script has been run and not
    // just stored.
    const std::string script = *file_text("scpt/audio.lua") + "\npushed = 42\n";
    std::string stream = file_packet(INIT, 1, "text/a.txt") + file_packet(INIT, 2, "scpt/audio.lua");
    stream += block(1, "one\0"s) + block(1, "two") + file_packet(END, 1);
    for (char byte : stream) server.send_bytes({&byte, 1});
    EXPECT_EQ(file_text("text/a.txt"), "one\0two"s);
    EXPECT_THAT(last_message(), HasSubstr("Received file 1"));
    // Five acknowledgements in the order of the stream: two INITs, two blocks and the END of file
    // 1. File 2 is still open here.
    EXPECT_EQ(answer_to(""), file_packet(ACK, 1) + file_packet(ACK, 2) + file_packet(ACK, 1) + file_packet(ACK, 1) +
                                 file_packet(ACK, 1));

    // Blocks hold at most 256 bytes; the test of failed downloads shows 257 being refused.
    for (size_t at = 0; at < script.size(); at += 256) server.send_bytes(block(2, script.substr(at, 256)));
    server.send_bytes(file_packet(END, 2));
    EXPECT_EQ(exec_lua("return pushed"), 42);
    EXPECT_THAT(last_message(), HasSubstr("Without a restart"));
}

TEST_F(FileTransfer, RefusesWhatItMustNotTake) {
    for (const char* name : {"/tmp/x", "\\x", "c:x", "../x", "scpt/../../x"})
        EXPECT_EQ(answer_to(file_packet(INIT, 1, name)), file_packet(ERR, 1)) << name;
    // The refused INITs above opened no transfer, so a block for id 1 is a stray and gets an ERR.
    // Step 0 is passed over without an answer, and the unknown step 99 gets an ERR.
    EXPECT_EQ(answer_to(block(1, "stray") + file_packet(0, 2) + file_packet(99, 3)),
              file_packet(ERR, 1) + file_packet(ERR, 3));

    no_lua_updates = true;
    EXPECT_EQ(answer_to(file_packet(INIT, 4, "scpt/a.lua")), file_packet(ERR, 4));
    EXPECT_THAT(last_message(), HasSubstr("Ignoring update for file scpt/a.lua [4]"));
}

TEST_F(FileTransfer, AFailedDownloadKeepsTheOldFileAndLeavesNothingBehind) {
    put_file("text/a.txt", "old");
    const auto files_before = library_size();

    // Pairs a failure with its direct answer. An ERR from the server gets none, as answering an
    // error with an error could go on without end.
    const std::pair<std::string, std::string> failures[] = {
        {block(1, std::string(257, 'x')), file_packet(ERR, 1)},
        {file_packet(DATA, 1, i16{-1}), file_packet(ERR, 1)},
        {file_packet(ERR, 1), ""},
    };
    for (const auto& [failure, answer] : failures) {
        answer_to(file_packet(INIT, 1, "text/a.txt") + block(1, "new"));
        // Half a download must not show up in the library, even while the transfer is open.
        EXPECT_EQ(library_size(), files_before);
        // The END that follows gets an ERR because the failure has already closed the transfer. It
        // also proves that the oversized block was skipped to its last byte, or the END would not
        // be recognised.
        EXPECT_EQ(answer_to(failure + file_packet(END, 1)), answer + file_packet(ERR, 1));
    }
    // A directory's name passes INIT; the failure shows only at END, when the file should take its
    // place.
    EXPECT_EQ(answer_to(file_packet(INIT, 2, "text") + file_packet(END, 2)), file_packet(ACK, 2) + file_packet(ERR, 2));

    EXPECT_EQ(file_text("text/a.txt"), "old");
    EXPECT_EQ(library_size(), files_before);
}

class UnwrittenAnswer : public FileTransfer, public testing::WithParamInterface<std::string> {};

TEST_P(UnwrittenAnswer, EndsTheConnection) {
    // Each of these is answered with the four bytes of an ERR, so that the last answer finds too little room.
    std::string flood;
    // 2047 answers of four bytes make 8188, and one more would make 8192, which no longer fits.
    // All go out in one send, so the answers pile up.
    for (int id = 1; id <= 2047; id++) flood += file_packet(99, id);
    server.send_bytes(flood + GetParam());
    EXPECT_THAT(warnings(), ElementsAre("Processing packet type (14, 14) failed"));
}

// One parameter for each kind of answer that must cope with a full buffer: SUM, ACK and ERR.
INSTANTIATE_TEST_SUITE_P(Answers, UnwrittenAnswer,
                         testing::Values(file_packet(CHECK, 1, "text/a.txt"), file_packet(INIT, 1, "text/a.txt"),
                                         file_packet(99, 1)));

TEST_F(FileTransfer, AnUploadSendsOneBlockForEachAcknowledgement) {
    const std::string first(256, 'a'), second(256, 'b');
    put_file("scpt/up.lua", first + second);

    ASSERT_TRUE(remote_update("scpt/up.lua"));
    // The CHECK was already sent by remote_update and is merely collected here. An ACK before the
    // SUM moves nothing forward.
    EXPECT_EQ(answer_to(file_packet(ACK, 1)), file_packet(CHECK, 1, "scpt/up.lua"));
    EXPECT_EQ(answer_to(file_packet(SUM, 1, i32{5})), file_packet(INIT, 1, "scpt/up.lua"));
    // The file is exactly two blocks long, so END follows the second one directly, with no empty
    // block between. The last ACK closes the transfer.
    for (const std::string& next : {block(1, first), block(1, second), file_packet(END, 1), ""s})
        EXPECT_EQ(answer_to(file_packet(ACK, 1)), next);
    EXPECT_EQ(get_xfers_num(), 0u);
}

TEST_F(FileTransfer, NothingIsUploadedThatTheServerHasOrMustNotSee) {
    put_file("scpt/same.lua", "abc");
    EXPECT_FALSE(remote_update("../secret"));

    // The refused name above used up no id, so this transfer is still number 1.
    ASSERT_TRUE(remote_update("scpt/same.lua"));
    // This is the sum of "abc", so the server's copy is the same and nothing follows the CHECK.
    EXPECT_EQ(answer_to(file_packet(SUM, 1, i32{38666535})), file_packet(CHECK, 1, "scpt/same.lua"));
    EXPECT_EQ(get_xfers_num(), 0u);
}

} // namespace
