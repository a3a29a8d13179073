#pragma once
// The window build's sound: the SDL2 playback device and microphone capture, put behind the
// engine's audio system. Headless runs keep the null output and the fake microphone.
namespace bamboo {

class Engine;

// False (with a log line) when SDL's audio does not start; the game then runs silent.
bool InstallSdlAudio(Engine& engine);
// The same without waiting: the device is looked for on another thread and put in at the start of
// the first frame after it is found (until then the game runs on the silent null output).
void StartSdlAudio(Engine& engine);

}  // namespace bamboo
