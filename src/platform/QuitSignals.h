#pragma once
// SIGTERM and SIGINT end the game through the engine's quit path instead of killing it: the
// handler only raises a flag, and the window's and the runner's loops quit at their next frame.

namespace bamboo {

// Installs the handlers (once; before SDL starts, which then leaves them in place).
void InstallQuitSignals();
// True once either signal has arrived.
bool QuitSignalRaised();

}  // namespace bamboo
