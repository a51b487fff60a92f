/*
 * Installs the sound and music packs from archives by running an external 7-Zip program.
 * install_packs() first rules out quiet mode, a missing or broken unpacker and the absence of both
 * archives, and then handles the packs one after the other. Each pack is unpacked into a temporary
 * folder, with a password if the archive asks for one, and is copied into the library only after
 * that worked. Progress and errors go to fixed screen rows, which stay readable until the final
 * key press.
 */
#include "settings/pack_installer.h"

#include "audio/mixer_settings.h"
#include "console/inkey.h"
#include "console/line_editor.h"
#include "console/print.h"
#include "core/format.h"
#include "core/site.h"
#include "core/text.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/library.h"
#include "platform/process.h"
#include "term/term.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

struct Pack {
    std::string_view kind;  // also the folder in the archive, and in the library
    std::string_view proof; // a file that is missing or empty unless unpacking really worked
    bool (*is_installed)();
    // The pack also uses the row below this one, for the question, the password and the restart
    // notice.
    int row;

    // The kind "sound" gives Quellor-soundpack.7z.
    std::string archive() const { return format("Quellor-%spack.7z", kind); }
};

constexpr std::array<Pack, 2> PACKS{
    {{"sound", "", has_sound_pack, 3}, {"music", "music/music.cfg", has_music_pack, 6}}};

constexpr int LONGEST_PASSWORD = 60;

enum class Outcome { installed, wrong_password, failed };

void say(uint8_t attr, int row, std::string_view text) {
    c_prt(attr, text, row, 0);
    // Shows the text at once; otherwise it might not appear until after the slow work that it
    // announces.
    Term_fresh();
}

// A file that cannot be read counts the same as an empty one.
bool has_content(const std::string& path) { return !read_file(path).value_or("").empty(); }

std::optional<std::string> find_unpacker() {
    // The order is the order of preference: the first program found is used, even if others are
    // installed too.
    for (std::string_view name : {"7zz", "7z", "7za"}) {
        if (const auto path = find_program(name)) return path;
    }
    return std::nullopt;
}

/// Has the unpacker make a tiny archive, and says what is wrong with it if anything is.
std::optional<std::string> self_test(const std::string& unpacker) {
    const TemporaryFolder folder;
    if (!folder.path().empty() && write_file(path_build(folder.path(), "tmp"), "mh")) {
        // This only asks whether the program gave a result at all. Whether it did its work is
        // judged below by the archive that it should have left behind.
        if (!run_program({unpacker, "a", "tmp.7z", "tmp"}, folder.path())) {
            return format("7-zip not properly installed. Please reinstall it. (%s)", UNPACKER_ADDRESS);
        }
        if (has_content(path_build(folder.path(), "tmp.7z"))) return std::nullopt;
    }
    return format("7-zip wasn't installed properly. Please reinstall it. (%s)", UNPACKER_ADDRESS);
}

std::optional<std::string> working_unpacker() {
    const auto unpacker = find_unpacker();
    // No value here means that everything is in order, so the message below falls back to the
    // success text.
    const auto trouble =
        unpacker ? self_test(*unpacker) : format("7-zip not found. Please install it first: %s", UNPACKER_ADDRESS);
    say(trouble ? TERM_RED : TERM_WHITE, 1, trouble.value_or("Unarchiver 7-Zip (7zG.exe) found."));
    return trouble ? std::nullopt : unpacker;
}

bool may_overwrite(const Pack& pack) {
    say(TERM_YELLOW, pack.row, format("It seems a %s pack is already installed.", pack.kind));
    say(TERM_YELLOW, pack.row + 1, format("Do you want to extract '%s' and overwrite it? (y/n)", pack.archive()));
    // There is no default answer: other keys, ESC included, are ignored until y or n is pressed.
    for (;;) {
        if (const int key = to_lower(inkey()); key == 'y' || key == 'n') return key == 'y';
    }
}

std::optional<std::string> ask_password(int row) {
    std::string password;
    say(TERM_YELLOW, row, "Password: ");
    const bool given = askfor_aux(password, LONGEST_PASSWORD, ASKFOR_PRIVATE);
    // Wipes the prompt whether or not a password was given, so the row is free for the result.
    say(TERM_WHITE, row, "");
    return given ? std::optional(password) : std::nullopt;
}

/// The library is not touched until the whole archive has been unpacked elsewhere.
Outcome unpack_and_copy(const Pack& pack, const std::string& unpacker) {
    const TemporaryFolder folder;
    const auto unpack = [&](std::string_view input) {
        // The program runs inside the temporary folder, so the archive needs an absolute path to
        // be found from there. "x" keeps the folders of the archive, and "-y" answers its
        // questions with yes, which also lets a second try overwrite what the first one left.
        return run_program({unpacker, "x", "-y", absolute_path(pack.archive())}, folder.path(), input)
            .value_or(ProgramResult{.succeeded = false});
    };

    // The first try has no password. An unprotected archive is done after it, and a protected one
    // gives itself away by the prompt in the output.
    const ProgramResult without_password = unpack("");
    if (!without_password.succeeded) {
        if (!contains(without_password.output, "Enter password")) return Outcome::failed;
        const auto password = ask_password(pack.row + 1);
        // Giving up the password prompt counts as failed, not as a wrong password.
        if (!password) return Outcome::failed;
        // The line break ends the password as RETURN would at the unpacker's own prompt.
        if (!unpack(*password + '\n').succeeded) return Outcome::wrong_password;
    }
    // Where a proof file is named, success reported by the unpacker is not enough: the file must
    // also be there with something in it.
    if (!pack.proof.empty() && !has_content(path_build(folder.path(), pack.proof))) return Outcome::wrong_password;

    const bool copied = copy_folder(path_build(folder.path(), pack.kind), path_build(CAVRUND_DIR_XTRA, pack.kind));
    return copied ? Outcome::installed : Outcome::failed;
}

void install(const Pack& pack, const std::string& unpacker) {
    // A missing archive is not an error, since a player may have downloaded just one of the packs.
    if (!check_file(pack.archive())) {
        return say(TERM_SLATE, pack.row, format("(File '%s' not found, skipping.)", pack.archive()));
    }
    // The question comes up only for a pack that is already installed. After a "no" its text stays
    // on the screen and nothing is touched.
    if (pack.is_installed() && !may_overwrite(pack)) return;

    say(TERM_WHITE, pack.row, format("Installing %s pack...", pack.kind));
    // Clears the second line of the overwrite question, which may still be there.
    say(TERM_WHITE, pack.row + 1, "");
    Term_flush();

    switch (unpack_and_copy(pack, unpacker)) {
    case Outcome::installed:
        say(TERM_L_GREEN, pack.row, format("%^s pack has been installed.", pack.kind));
        return say(TERM_L_GREEN, pack.row + 1, "YOU NEED TO RESTART Quellor FOR THIS TO TAKE EFFECT.");
    case Outcome::wrong_password:
        return say(TERM_L_RED, pack.row,
                   format("You entered a wrong password. %^s pack could not be installed.", pack.kind));
    case Outcome::failed: return say(TERM_L_RED, pack.row, format("%^s pack could not be installed.", pack.kind));
    }
}

void install_packs() {
    if (quiet_mode) {
        say(TERM_RED, 1, "Client is running in 'quiet mode'. Cannot install audio packs!");
        return say(TERM_RED, 2, "(Restart Quellor client with 'Sound=1' and without '-q'.)");
    }

    const auto unpacker = working_unpacker();
    if (!unpacker) return;

    // Each pack is turned into its archive name by the last argument before check_file sees it. A
    // single archive is enough to go on.
    if (std::ranges::none_of(PACKS, check_file, &Pack::archive)) {
        say(TERM_ORANGE, 3, "Neither file 'Quellor-soundpack.7z' nor 'Quellor-musicpack.7z' were");
        return say(TERM_ORANGE, 4, "found in your Quellor folder. Aborting audio pack installation.");
    }
    // The result of one pack does not hold up the next one.
    for (const Pack& pack : PACKS) install(pack, *unpacker);
}

} // namespace

void do_cmd_options_install_audio_packs() {
    Term_clear();
    say(TERM_WHITE, 0, "Trying to install sound pack and music pack from 7z files...");
    install_packs();
    say(TERM_WHITE, 9, "Press any key to return to options menu...");
    // Which key it is does not matter; the wait keeps the messages from being covered by the menu.
    inkey();
}
