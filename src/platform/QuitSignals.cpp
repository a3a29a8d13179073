/*
 * Turns SIGTERM and SIGINT into a flag that loops poll through QuitSignalRaised; nothing here
 * clears it again.
 */
#include "platform/QuitSignals.h"

#include <csignal>

namespace bamboo {

namespace {
volatile std::sig_atomic_t raised = 0;

extern "C" void OnQuitSignal(int) { raised = 1; }
}  // namespace

void InstallQuitSignals() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  // Lets interrupted system calls that support it restart instead of failing with EINTR.
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

bool QuitSignalRaised() { return raised != 0; }

}  // namespace bamboo
