#include "bench/contestant.h"

#include "bench/scene.h"
#include "core/format.h"

#include <unistd.h>

namespace {

// In memory: Xvfb would keep writing a screen that lies on a disk.
std::string screen_folder() { return format("/dev/shm/quellor-bench-%d", getpid()); }

std::string screen_options() {
    std::filesystem::create_directory(screen_folder());
    return format("-screen 0 %dx%dx24 -fbdir %s", SCREEN_WID, SCREEN_HGT, screen_folder());
}

} // namespace

Stage::Stage() : desktop("xvfb.log", screen_options()), screen(screen_folder()) {
    std::filesystem::remove_all(screen_folder());
}

void Contestant::start(std::vector<std::string> command, const Listener& listener) {
    process.emplace(std::move(command), "contestant.log");
    link.emplace(listener.accept());
}
