/*
 * Runs the installer of the audio packs on archives that the tests build themselves, and checks
 * its messages and the files it copied or left alone. The fixture has neither a connection nor a
 * main loop: make_pack() writes an archive into the library, install() starts the installer, and
 * keys answer its questions. Before a second install() the first must have received its last key,
 * because start() demands that the routine before has returned.
 */
#include "settings/pack_installer.h"

#include "audio/mixer_settings.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "support/rig.h"

#include <filesystem>

namespace {

/// The library's root serves as the program's folder, and the real unpacker makes the packs.
class Installer : public Rig {
protected:
    Installer() {
        std::filesystem::current_path(library_file(""));
        // The old text lets a test tell whether the music pack was copied over it.
        put_file("xtra/music/music.cfg", "old");
    }

    void make_pack(const std::string& kind, std::vector<std::string> switches = {}) {
        const TemporaryFolder folder;
        std::filesystem::create_directories(folder.path() + '/' + kind + "/more");
        ASSERT_TRUE(write_file(folder.path() + '/' + kind + '/' + kind + ".cfg", "new"));
        ASSERT_TRUE(write_file(folder.path() + '/' + kind + "/more/.hidden", "too"));

        // The fixed arguments go in front of the switches: music with -psecret becomes 7zz, a, the
        // archive's path, music, -psecret. The run starts in the temporary folder, so the names in
        // the archive begin with the kind.
        switches.insert(switches.begin(),
                        {find_program("7zz").value(), "a", library_file("Quellor-" + kind + "pack.7z"), kind});
        ASSERT_TRUE(run_program(switches, folder.path())->succeeded);
    }

    void install() { start(do_cmd_options_install_audio_packs); }
};

} // namespace

TEST_F(Installer, InstallsBothPacksAndLeavesThePlayersFilesAlone) {
    make_pack("sound");
    // The switch -p sets the password, and -mhe=on encrypts the list of names as well as the
    // contents.
    make_pack("music", {"-popen sesame", "-mhe=on"});
    for (const char* name : {"tmp", "sound", "music"}) put_file(name, "mine");

    install();
    EXPECT_EQ(row(3), "Sound pack has been installed.");
    keys("open sesame");
    // One x stands for each of the 11 characters typed, the space included.
    EXPECT_EQ(row(7), "Password: xxxxxxxxxxx");
    keys("\r");
    EXPECT_EQ(row(6), "Music pack has been installed.");

    EXPECT_EQ(file_text("xtra/music/music.cfg"), "new");
    EXPECT_EQ(file_text("xtra/sound/more/.hidden"), "too");
    for (const char* name : {"tmp", "sound", "music"}) EXPECT_EQ(file_text(name), "mine");
}

TEST_F(Installer, AWrongPasswordOrABrokenArchiveCopiesNothing) {
    put_file("Quellor-soundpack.7z", "no archive");
    make_pack("music", {"-psecret"});
    install();
    keys("guess\r");
    EXPECT_EQ(row(3), "Sound pack could not be installed.");
    EXPECT_EQ(row(6), "You entered a wrong password. Music pack could not be installed.");
    EXPECT_EQ(file_text("xtra/music/music.cfg"), "old");
}

TEST_F(Installer, AsksBeforeOverwritingAndReportsAFailedCopy) {
    make_pack("music");
    audio_music = 1;
    install();
    type("xn ");
    EXPECT_EQ(row(3), "(File 'Quellor-soundpack.7z' not found, skipping.)");
    EXPECT_EQ(file_text("xtra/music/music.cfg"), "old");

    // A plain file now stands where music/more has to become a folder, so the copy fails although
    // the answer was Y.
    put_file("xtra/music/more", "a file where the pack has a folder");
    install();
    keys("Y");
    EXPECT_EQ(row(6), "Music pack could not be installed.");
}

TEST_F(Installer, SaysWhatIsMissing) {
    install();
    EXPECT_THAT(row(3), StartsWith("Neither file"));
    keys(" ");

    // With PATH reduced to the library's user folder no unpacker is found. It need not be put
    // back, since each test has a process of its own.
    setenv("PATH", library_file("user").c_str(), 1);
    install();
    EXPECT_THAT(row(1), StartsWith("7-zip not found."));
    keys(" ");

    quiet_mode = true;
    install();
    EXPECT_THAT(row(1), HasSubstr("Cannot install audio packs!"));
}
