#include "app/StopSignal.h"

#include <csignal>

namespace stop_signal {
namespace {

volatile std::sig_atomic_t g_requested = 0;

void onSignal(int) {
    g_requested = 1;
}

}  // namespace

void install() {
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a read in progress is interrupted
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool requested() {
    return g_requested != 0;
}

}  // namespace stop_signal
