/*
 * Runs the client on a thread of its own, in turns with the test. start() leaves a routine and
 * keys() leaves typed characters in the variables below, then each gives the client a turn; live()
 * runs the routine, or a frame of the main loop when there is none, and handle_request() passes
 * the characters on to the first terminal. These variables have no lock of their own: the turns
 * taken in the stage keep both threads from using them at once. The state lasts as long as the
 * process, which is why a process can hold only one rig.
 */
#include "support/rig.h"

#include "core/log.h"
#include "core/version.h"
#include "model/character.h"
#include "model/items.h"
#include "model/messages.h"
#include "model/server.h"
#include "net/connection.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "receive/table.h"
#include "session/duties.h"
#include "session/main_loop.h"
#include "support/stage.h"
#include "support/surroundings.h"

#include <arpa/inet.h>
#include <filesystem>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace fs = std::filesystem;

namespace {

std::string keyboard; // typed, and not yet fetched by the client
int beep_count = 0;
std::vector<std::string> warning_texts;
bool quit_called = false;
std::optional<std::string> quit_text;
// Never emptied, so it also tells the constructor that this process has already had a rig.
std::string library_root;

std::function<void()> next_routine;
// Set by start() and cleared when the routine returns or quits, so it stays true while the routine
// waits for keys.
bool routine_running = false;
bool (*frame)() = nullptr; // run whenever no routine is

void live() {
    for (;;) {
        if (next_routine) {
            // Emptied before the call, so that the routine runs once and not again on the next
            // round.
            std::exchange(next_routine, nullptr)();
            routine_running = false;
        } else if (!frame) {
            stage::wait_for_test();
        } else if (!frame()) {
            // A frame that returns false has ended the main loop; from then on the client only
            // runs routines.
            frame = nullptr;
        }
    }
}

int handle_request(int request, int value) {
    if (request == TERM_XTRA_NOISE) beep_count++;
    if (request == TERM_XTRA_DELAY) sleep_ms(value);
    // An event request with a value other than 0 may wait, and it gives up the turn once. It can
    // therefore return without a key, for example after time has passed.
    if (request == TERM_XTRA_EVENT && value && keyboard.empty()) stage::wait_for_test();
    if (request == TERM_XTRA_EVENT || request == TERM_XTRA_BORED || request == TERM_XTRA_FLUSH) {
        for (char key : std::exchange(keyboard, "")) cav_term[0]->keys.push_back(key);
    }
    return 0;
}

void catch_warnings_and_exits() {
    plog_aux = [](std::string_view text) { warning_texts.emplace_back(text); };
    quit_aux = [](QuitReason reason) {
        quit_called = true;
        quit_text = reason;
        routine_running = false;
        // Must not return, or the client would run on after quitting. The thread stays here and
        // hands back each turn it gets.
        for (;;) stage::wait_for_test();
    };
}

} // namespace

int TestServer::fd() {
    // After listen() the client is accepted when the descriptor is first needed. The listener is
    // non-blocking, so accept() fails at once instead of hanging when nobody has connected.
    if (!connection && listener) {
        connection = Socket(accept(listener.fd(), nullptr, nullptr));
        SetSocketNoDelay(connection.fd(), 1);
    }
    return connection.fd();
}

void TestServer::send_bytes(std::string_view bytes) {
    while (!bytes.empty()) {
        // A write may take only part of the bytes. Giving the client a turn after each part lets
        // it empty the socket, so a stream larger than the buffer still gets through.
        const int sent = DgramWrite(fd(), bytes);
        if (sent <= 0) return;
        bytes.remove_prefix(sent);
        // TCP may deliver a moment later, so the client's next look at the socket is allowed to
        // wait for it. The socket pair made by connect() needs no such wait.
        stage::bytes_under_way = static_cast<bool>(listener);
        stage::let_client_run();
    }
}

std::string TestServer::received() {
    // The client may still hold output in its buffer; flushing it first makes an empty result mean
    // that nothing was written.
    if (initialized && !quit_called) Net_flush();

    std::string bytes;
    char block[4096];
    for (ssize_t count; (count = recv(fd(), block, sizeof block, MSG_DONTWAIT)) > 0;) bytes.append(block, count);
    return bytes;
}

void TestServer::hang_up() {
    // Accepts a client that is still in the queue, so that there is a connection to close.
    fd();
    connection = Socket();
    stage::bytes_under_way = static_cast<bool>(listener);
    stage::let_client_run();
}

Rig::Rig() {
    if (!library_root.empty()) {
        std::fputs("Each test needs a process of its own: run them through ctest, or one with --gtest_filter.\n",
                   stderr);
        std::exit(1);
    }

    library_root = fs::temp_directory_path() / "quellor-test-XXXXXX";
    // mkdtemp() replaces the six X in place, so library_root holds the final name afterwards.
    if (!mkdtemp(library_root.data())) std::abort();
    create_library(library_root + "/lib");
    // Comes before the client is set up, so that warnings during the setup are caught as well.
    catch_warnings_and_exits();
    set_up_client(handle_request);
    stage::open(live);
}

Rig::~Rig() { fs::remove_all(library_root); }

void Rig::start(std::function<void()> routine) {
    ASSERT_FALSE(routine_running) << "the routine before is still waiting:\n" << screen();
    next_routine = std::move(routine);
    // The nudge ends a wait of the main loop, so that live() comes round and finds the routine.
    routine_running = stage::nudged = true;
    stage::let_client_run();
}

bool Rig::waiting() const { return routine_running; }

void Rig::keys(std::string_view typed) {
    keyboard += typed;
    stage::nudged = true;
    stage::let_client_run();
}

void Rig::type(std::string_view typed) {
    for (char key : typed) keys({&key, 1});
}

void Rig::pass_time(std::chrono::milliseconds duration) { stage::let_time_pass(duration); }

void Rig::set_wall_time(std::time_t seconds) { stage::wall_clock = seconds; }

void Rig::connect() {
    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    server.connection = Socket(ends[0]);
    Net_attach(Socket(ends[1]));
    server_version = {4, 5, 8};
}

int Rig::listen() {
    server.listener = Socket(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
    // The port is left at 0, which makes the system choose a free one; GetPortNum() reads it back
    // below.
    const sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(bind(server.listener.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(::listen(server.listener.fd(), 4), 0);
    return GetPortNum(server.listener.fd());
}

std::string Rig::row(int y, int window) const {
    std::string text;
    for (Cell cell : cav_term[window]->scr.row(y)) text += cell.ch ? cell.ch : ' ';
    // For a blank row find_last_not_of() gives npos, and npos + 1 is 0, so the whole text is
    // erased and the row comes out empty.
    return text.erase(text.find_last_not_of(' ') + 1);
}

std::string Rig::screen(int window) const {
    std::string text;
    for (int y = 0; y < cav_term[window]->hgt; y++) text += row(y, window) + '\n';
    return text;
}

int Rig::colour(int x, int y, int window) const { return cav_term[window]->scr.at(x, y).attr; }

std::string Rig::last_message() const { return std::string(message_str(0)); }

std::string Rig::library_file(std::string_view name) const { return library_root + "/lib/" + std::string(name); }

void Rig::put_file(std::string_view name, std::string_view content) const {
    ASSERT_TRUE(write_file(library_file(name), content)) << name;
}

std::optional<std::string> Rig::file_text(std::string_view name) const { return read_file(library_file(name)); }

void Rig::use_shipped(std::string_view folder) const { copy_shipped(folder); }

int Rig::beeps() const { return beep_count; }

const std::vector<std::string>& Rig::warnings() const { return warning_texts; }

bool Rig::has_quit() const { return quit_called; }

std::optional<std::string> Rig::quit_reason() const { return quit_text; }

Playing::Playing() {
    connect();
    Receive_init();
    install_key_wait_duties();

    cname = "Tester";
    server_name = "example.org";
    race_info = {{.title = "Human"}, {.title = "Elf"}};
    class_info = {{.title = "Warrior"}, {.title = "Mage"}};
    trait_info = {{.title = "N/A"}};

    in_game = true;
    frame = play_frame;
    // Lets the main loop run to its first wait, so that a test starts with a client at rest.
    stage::let_client_run();
}

void Playing::give(int slot, int tval, std::string_view name, int number, int sval) {
    // Clears the slot first, so nothing of an earlier item remains in the fields that are not set
    // below.
    inventory[slot] = {};
    inventory[slot].tval = tval;
    inventory[slot].sval = sval;
    inventory[slot].number = number;
    inventory[slot].attr = TERM_WHITE;
    inventory_name[slot] = name;
}
