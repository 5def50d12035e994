#pragma once

// Ctrl-C and a polite kill (SIGINT, SIGTERM) ask the app to stop instead of ending it on the spot,
// so that it finishes its saves and flushes the preference store on its way out.
namespace stop_signal {

// Installs the handlers; a blocked read of the console's input returns when a signal arrives.
void install();
// True once a stop signal has arrived.
bool requested();

}  // namespace stop_signal
