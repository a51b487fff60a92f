/*
 * Brings the program up in a fixed order and hands over to client_init. The early hooks come
 * before the steps that may quit, and the final ones only after init_windows, since they save the
 * settings and close the windows.
 */
#include "desktop/startup.h"

#include "audio/mixer_settings.h"
#include "core/log.h"
#include "core/random.h"
#include "core/version.h"
#include "desktop/command_line.h"
#include "desktop/display.h"
#include "desktop/program_folder.h"
#include "desktop/shutdown.h"
#include "desktop/windows.h"
#include "platform/clock.h"
#include "session/client.h"

#include <cstdint>
#include <span>

namespace {

[[noreturn]] void end_without_display(std::span<char*> arguments) {
    // -h needs no windows.
    read_command_line(arguments);
    quit("Cannot open a display. Quellor needs a graphical desktop; is DISPLAY set?");
}

} // namespace

void run_client(int argc, char** argv) {
    if (argc > 0) argv0 = argv[0];
    // Leaves out the program's name; with argc 0 nothing is skipped and the span is empty.
    const std::span arguments = std::span(argv, argc).subspan(argc > 0);

    version_build();
    install_early_hooks();
    quit_when_out_of_memory();
    if (!open_display()) end_without_display(arguments);

    init_stuff();
    init_windows();
    install_final_hooks();

    // After the INI file, which it overrides.
    const CommandLine command_line = read_command_line(arguments);
    // Waits until both the INI file and the command line have been read. use_sound_org is left
    // alone, so save_prefs keeps the file's setting.
    if (quiet_mode) use_sound = false;

    Rand_quick = false;
    Rand_state_init(static_cast<uint32_t>(wall_time()));
    client_init(command_line.svname, command_line.names_account);
}
