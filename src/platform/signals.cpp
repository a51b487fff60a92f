/*
 * Sets default signal actions and later restores the saved ones.
 */
#include "platform/signals.h"

#include <pthread.h>
#include <sys/prctl.h>

FatalSignals::FatalSignals() {
    // Fork handlers cannot be withdrawn, so one registration serves all objects and outlasts them.
    [[maybe_unused]] static const int once = pthread_atfork(nullptr, nullptr, [] { prctl(PR_SET_PDEATHSIG, SIGKILL); });

    struct sigaction fatal {};
    fatal.sa_handler = SIG_DFL;
    sigaction(SIGINT, &fatal, &on_interrupt);
    sigaction(SIGTERM, &fatal, &on_terminate);
}

FatalSignals::~FatalSignals() {
    sigaction(SIGINT, &on_interrupt, nullptr);
    sigaction(SIGTERM, &on_terminate, nullptr);
}
