#include "bench/quellor.h"

#include "bench/scene.h"
#include "core/format.h"
#include "platform/files.h"
#include "standin/commands.h"
#include "standin/login.h"

namespace {

// In the order of window_area(), because the index picks both the section and its place.
constexpr const char* window_sections[WINDOW_COUNT] = {"Main",   "Mirror", "Recall", "Choice",
                                                       "Term-4", "Term-5", "Term-6", "Term-7"};

// Three bytes of header, then two for each of the 80 columns, 163 in all. The loop runs from -13
// to 66; columns outside the map's 0 to 65 go out as zero cells.
std::string row_packet(int map, int y) {
    std::string packet{PKT_LINE_INFO, 0, static_cast<char>(MAP_CELLS.y + y)};
    for (int x = -MAP_CELLS.x; x < COLUMNS - MAP_CELLS.x; x++) {
        const MapCell cell = x >= 0 && x < MAP_CELLS.wid ? map_cell(map, x, y) : MapCell{};
        packet += {cell.symbol, static_cast<char>(cell.colour)};
    }
    return packet;
}

} // namespace

void Quellor::configure() {
    // The lighter blue would keep its maps from being compared with xterm's.
    std::string ini = "[Base]\nHintSound = 0\nHintBigmap = 0\nLighterDarkBlue = 0\n";
    for (int window = 0; window < WINDOW_COUNT; window++)
        ini += format("[%s window]\nVisible = 1\nRows = %d\nPositionX = %d\nPositionY = %d\n", window_sections[window],
                      window == 0 ? MAIN_ROWS : SUB_ROWS, window_area(window).x, window_area(window).y);
    write_file("quellor.ini", ini);

    // The two windows that have no view as shipped get the messages without chat, and the lag-o-meter.
    const std::string options = "lib/user/global.opt";
    // Appended to the options as shipped, which must exist: value() throws if the file cannot be
    // read.
    write_file(options, read_file(options).value() + "W:6:3\nW:7:7\nY:big_map\n");
}

std::vector<std::string> Quellor::command(int port) {
    return {"./quellor", "-q", "-m", "-lAda", "secret", "-NTester", format("127.0.0.1:%d", port)};
}

Quellor::Quellor() {
    const Listener listener(0);
    start(command(listener.port()), listener);
    game.emplace(Game{*link, log_in(*link, roster)});
    // The login goes on until the program has told its screen size. Only then does catch_up() wait
    // for the rest, and the focus comes last, so that keys find a program in play.
    while (serve() != PKT_SCREEN_DIMENSIONS) {
    }
    catch_up();
    stage.desktop.focus("Quellor");
}

Code Quellor::serve() {
    const Command& command = read_command(*link);
    const Fields fields = link->read(command.layout);
    // A true first field marks the reply to our own ping, as catch_up() sends false.
    if (command.code == PKT_PING && fields[0]) ping_answered = true;
    // The probe key's walk is read but not acted on, so the game sends nothing in answer that
    // would disturb the next sample.
    if (command.code != PKT_WALK && command.act) command.act(*game, fields);
    return command.code;
}

void Quellor::await_key() {
    while (serve() != PKT_WALK) {
    }
}

// Reads only while there is input, so it does not block, and then sends the answers.
void Quellor::attend() {
    while (link->has_input()) serve();
    link->flush();
}

// Packets are handled in order, so the reply to a ping sent last shows that everything before it
// is done. The flag is cleared first, or an earlier reply would end the wait.
void Quellor::catch_up() {
    link->send(PKT_PING, "bdddS", false, 0, 0, 0, "");
    for (ping_answered = false; !ping_answered;) serve();
}

std::string Quellor::map_bytes(int map) const {
    std::string bytes;
    for (int y = 0; y < MAP_CELLS.hgt; y++) bytes += row_packet(map, y);
    return bytes;
}

// The number makes each message differ from the one before. Every third is a chat line, the others
// are game messages.
void Quellor::send_message(int number) {
    if (number % 3 == 0)
        game->say(format("\375\376\377B[Marigold] \377wI have counted to %d. Is anybody still listening?", number));
    else
        game->say(format("The cave troll misses you for the \377y%d\377wth time, and does not seem to mind.", number));
}

// The last digit picks the kind and the rest fills it. Number 1234 has n = 123 and kind 4: an
// equipment item in slot 'l', since 123 % 14 is 11.
void Quellor::send_mixed_packet(int number) {
    constexpr int KINDS = 10;
    const int n = number / KINDS, x = n % MAP_CELLS.wid, y = n % MAP_CELLS.hgt;
    const MapCell cell = map_cell(n, x, y);
    const auto send_item = [&](Code code, int slots) {
        link->send(code, "bbhhbbhhbI", 'a' + n % slots, cell.colour, 10, 1, 75, 1, 0, 0, false, format("Flask %d", n));
    };

    switch (number % KINDS) {
    case 0: return link->write_raw(row_packet(n, y));
    case 1:
    case 2: return send_message(number);
    case 3: return send_item(PKT_INVEN, 23);
    case 4: return send_item(PKT_EQUIP, 14);
    // Stays between 500 and 999, so it does not exceed the maximum of 999.
    case 5: return link->send(PKT_HP, "hh", 999, 500 + n % 500);
    case 6: return link->send(PKT_GOLD, "dd", n, 0);
    case 7: return link->send(PKT_EXPERIENCE, "hhhdddd", 20, 20, 20, n, n, n + 1000, 0);
    default: return link->send(PKT_CHAR, "bbbb", MAP_CELLS.x + x, MAP_CELLS.y + y, number % 16, cell.symbol);
    }
}

// The counter runs on from earlier calls, of send_mixed_packets() too, so numbers do not start
// over.
void Quellor::send_messages(int count) {
    while (count-- > 0) send_message(packets_sent++);
    link->flush();
}

void Quellor::send_mixed_packets(int count) {
    while (count-- > 0) send_mixed_packet(packets_sent++);
    link->flush();
}
