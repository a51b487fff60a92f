/*
 * Turns the program's arguments into settings for this run. read_command_line loops over a
 * Scanner, which holds the unread rest of one argument and the arguments after it. take_option
 * picks the case, and the case then takes its value, if it has one, from the same Scanner. A value
 * may therefore be joined to its letter or stand in the next argument: "-p18348" and "-p 18348" do
 * the same.
 */
#include "desktop/command_line.h"

#include "audio/mixer_settings.h"
#include "core/log.h"
#include "core/text.h"
#include "core/version.h"
#include "desktop/keyboard.h"
#include "model/account.h"
#include "model/character.h"
#include "model/launch.h"
#include "model/server.h"
#include "platform/ticks.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

constexpr size_t MAX_PATH = 1023;

constexpr auto USAGE = R"(
Usage  : quellor [options] [servername]
Example: quellor -lMarigold secret
                 -p18348 game.example.org
  -C                 Compatibility mode for very old servers
  -F                 Client FPS
  -k                 don't disable numlock on client startup
  -l<nick> <passwd>  Login as
  -m                 skip motd (message of the day) on login
  -N<name>           character name
  -R<name>           character name, auto-reincarnate
  -p<num>            change game Port number
  -P<path>           set the lib directory Path
  -q                 disable audio capabilities ('quiet mode')
  -u                 disable client-side automatic lua updates
  -v                 save chat log on exit, don't prompt
  -w                 disable client-side weather effects)";

/// Reads on from wherever the last option ended. The shell has dealt with quotes, so a word ends with its argument.
class Scanner {
public:
    explicit Scanner(std::span<char*> arguments) : arguments(arguments) {}

    // Must be false before take_option is called, since that looks at the first remaining
    // argument.
    bool done() const { return unread.empty() && arguments.empty(); }

    /// The letter of the option that comes next, a space for a lone dash, or 0 before a word.
    char take_option() {
        // Only an argument with a dash is opened here. A plain word stays where it is until
        // take_word fetches it.
        if (unread.empty() && arguments.front()[0] == '-') advance();
        if (unread.empty() || unread[0] != '-') return 0;

        const char letter = unread.size() > 1 ? unread[1] : ' ';
        // A lone dash has one character, not two, and subspan must not start beyond the end.
        unread = unread.subspan(std::min<size_t>(2, unread.size()));
        return letter;
    }

    std::string cmd_get_string(size_t limit = MAX_SHORT_TEXT) { return copy(take_word(), limit); }

    int cmd_get_number() {
        const std::string word = cmd_get_string();
        // A missing value gives an empty string, whose [0] is a null character, so it ends as 0.
        // So does "-p-5", because a sign is no digit.
        return is_digit(word[0]) ? leading_number(word) : 0;
    }

    std::string take_secret() {
        std::span<char> word = take_word();
        std::string secret = copy(word, MAX_SHORT_TEXT);
        // The copy has to come first: the span points at the argument's own characters, and this
        // overwrites the whole word in place.
        std::ranges::fill(word, '\0');
        return secret;
    }

private:
    static std::string copy(std::span<char> word, size_t limit) { return cut({word.data(), word.size()}, limit); }

    void advance() {
        unread = {arguments.front(), std::strlen(arguments.front())};
        arguments = arguments.subspan(1);
    }

    std::span<char> take_word() {
        if (unread.empty() && !arguments.empty()) advance();
        // Leaves nothing unread, so the next call opens a new argument. For "-lMarigold secret"
        // the first call gives "Marigold" and the second "secret".
        return std::exchange(unread, {});
    }

    std::span<char> unread; // what is left of the argument before `arguments`
    std::span<char*> arguments;
};

} // namespace

// `arguments` should start after the program's own name, which would otherwise be read as a server
// name. When several plain words are given, the last one stays in svname.
CommandLine read_command_line(std::span<char*> arguments) {
    CommandLine command_line;
    for (Scanner scanner(arguments); !scanner.done();) {
        switch (scanner.take_option()) {
        case 0: command_line.svname = scanner.cmd_get_string(); break;
        case 'C': server_protocol = 1; break;
        case 'F': set_client_fps(scanner.cmd_get_number()); break;
        // quit() does not return, so this case needs no break.
        case 'h': plog(longVersion + USAGE); quit();
        case 'k': disable_numlock = false; break;
        case 'l':
            // The order matters, as both calls read on from the same place: nick first, then
            // password.
            nick = scanner.cmd_get_string();
            pass = scanner.take_secret();
            command_line.names_account = true;
            break;
        case 'm': skip_motd = true; break;
        case 'R': auto_reincarnation = true; [[fallthrough]];
        case 'N': cname = scanner.cmd_get_string(); break;
        case 'p': cfg_game_port = scanner.cmd_get_number(); break;
        case 'P': library_path = scanner.cmd_get_string(MAX_PATH); break;
        case 'q': quiet_mode = true; break;
        case 'u': no_lua_updates = true; break;
        case 'V': save_chat = SAVE_CHAT_ALL; break;
        case 'v': save_chat = SAVE_CHAT_LINES; break;
        case 'w': noweather_mode = true; break;
        }
    }
    return command_line;
}
