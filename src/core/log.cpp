#include "core/log.h"

#include "core/text.h"

#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

constexpr size_t LONGEST_REASON = 1023;

} // namespace

void plog(std::string_view text) {
    if (plog_aux) return plog_aux(text);
    std::fprintf(stderr, "%s: %s\n", argv0.c_str(), std::string(text).c_str());
}

void quit(QuitReason reason) {
    // A copy, because the hook frees the buffers that the reason may lie in.
    const std::string text = cut(reason.value_or(""), LONGEST_REASON);
    if (quit_aux) quit_aux(reason ? QuitReason(text) : std::nullopt);

    if (!reason) std::exit(0);
    if (text.starts_with('-') || text.starts_with('+')) std::exit(leading_number(text));
    plog(text);
    plog("Quitting!");
    std::exit(text == "Terminating" ? -2 : -1);
}

void core(QuitReason reason) {
    if (core_aux) core_aux(reason);
    if (reason) plog(*reason);
    std::abort();
}

void quit_when_out_of_memory() {
    std::set_new_handler([] {
        // Should quitting run out of memory too, that must not start it over.
        std::set_new_handler(nullptr);
        quit("Out of Memory!");
    });
}
