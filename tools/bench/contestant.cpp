#include "bench/contestant.h"

#include "bench/scene.h"
#include "core/format.h"

namespace {

std::string screen_options(const std::string& folder) {
    std::filesystem::create_directory(folder);
    return format("-screen 0 %dx%dx24 -fbdir %s", SCREEN_WID, SCREEN_HGT, folder);
}

} // namespace

Stage::Stage(const std::string& name)
    : desktop(name + "-xvfb.log", screen_options(name + "-screen")), screen(name + "-screen") {}

void Contestant::start(std::vector<std::string> command, const Listener& listener) {
    process.emplace(std::move(command), name + ".log");
    link.emplace(listener.accept());
}
