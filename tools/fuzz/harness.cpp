// libFuzzer's entry points. Every input starts from the same client and the same library, so every finding reproduces.
#include "core/format.h"
#include "core/log.h"
#include "dialogs/exit_log.h"
#include "fuzz/fence.h"
#include "fuzz/snapshot.h"
#include "fuzz/target.h"
#include "fuzz/world.h"
#include "net/connection.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/library.h"
#include "support/surroundings.h"

#include <csetjmp>
#include <csignal>
#include <filesystem>
#include <sanitizer/lsan_interface.h>

// One counter for each edge of the client's code, gathered by the linker.
extern "C" uint8_t __start___sancov_cntrs[], __stop___sancov_cntrs[];

namespace {

const TemporaryFolder folder;
std::vector<Steps> seeds;

// Being of the thread, these are no part of the snapshot.
thread_local std::jmp_buf end_of_run;
thread_local std::vector<uint8_t> ever_reached;

void restore_library() {
    // The alarm with which libFuzzer watches for hangs would make a copy fail.
    sigset_t alarm;
    sigemptyset(&alarm);
    sigaddset(&alarm, SIGALRM);
    pthread_sigmask(SIG_BLOCK, &alarm, nullptr);

    for (const auto& entry : std::filesystem::recursive_directory_iterator(CAVRUND_DIR))
        if (entry.is_regular_file()) std::filesystem::remove(entry);
    for (const char* part : {"scpt", "text", "user", "game"}) copy_shipped(part);
    for (const char* font : {"8X13.FON", "10X20.FON"}) write_file(CAVRUND_DIR_XTRA + "/font/" + font, "");

    pthread_sigmask(SIG_UNBLOCK, &alarm, nullptr);
}

bool reached_new_edges() {
    bool any = false;
    for (const uint8_t* counter = __start___sancov_cntrs; uint8_t & reached : ever_reached)
        if (*counter++ && !reached) any = reached = true;
    return any;
}

/// A jump, because the protected calls of the scripts would catch an exception.
[[noreturn]] void end_run() {
    // Looking for leaks takes longer than a run, so it is done only when the run has been somewhere new.
    if (reached_new_edges() && __lsan_do_recoverable_leak_check()) std::abort();
    std::longjmp(end_of_run, 1);
}

/// As much of the front end's way out as needs no windows.
void take_leave(QuitReason) {
    Net_cleanup();
    c_quit = true;
    offer_exit_log();
    end_run();
}

/// Gives the paths, separated by commas.
std::string write_seeds() {
    std::string paths;
    for (int number = 0; const Steps& seed : seeds) {
        const std::string path = path_build(folder.path(), format("seed-%d", number++));
        write_file(path, input_of(seed));
        paths += (paths.empty() ? "" : ",") + path;
    }
    return paths;
}

std::string write_dictionary() {
    std::string entries;
    for (const std::string& word : make_dictionary()) {
        entries += '"';
        for (uint8_t byte : word) entries += format("\\x%02x", byte);
        entries += "\"\n";
    }
    const std::string path = path_build(folder.path(), "dictionary");
    write_file(path, entries);
    return path;
}

/// They come before the command line's own options, which so override them.
void add_options(int& argc, char**& argv) {
    static std::string options[] = {"-seed_inputs=" + write_seeds(),
                                    "-dict=" + write_dictionary(),
                                    "-max_len=30000",
                                    "-timeout=20",
                                    "-entropic_scale_per_exec_time=1",
                                    "-close_fd_mask=1",
                                    "-print_funcs=0",
                                    "-detect_leaks=0"};
    static std::vector<char*> arguments(argv, argv + argc + 1);
    for (std::string& option : options) arguments.insert(arguments.begin() + 1, option.data());
    argc = arguments.size() - 1;
    argv = arguments.data();
}

} // namespace

extern "C" const char* __asan_default_options() { return "quarantine_size_mb=32:handle_abort=1"; }

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    create_library(path_build(folder.path(), "lib"));
    restore_library();
    set_up_client(world::handle_terminal_request);
    plog_aux = [](std::string_view) {};
    quit_aux = take_leave;
    world::at_the_end = end_run;
    prepare_client();

    seeds = make_seeds();
    add_options(*argc, *argv);
    snapshot::take();
    ever_reached.resize(__stop___sancov_cntrs - __start___sancov_cntrs);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (setjmp(end_of_run) == 0) {
        snapshot::begin_run();
        fence::raise();
        run_client(steps_in({reinterpret_cast<const char*>(data), size}));
        end_run();
    }

    const bool library_changed = fence::lower();
    snapshot::restore();
    if (library_changed) restore_library();
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t max_size, unsigned random_seed) {
    char* const text = reinterpret_cast<char*>(data);
    Steps steps = steps_in({text, size});
    mutate(steps, seeds, random_seed);
    return input_of(steps).copy(text, max_size);
}
