#pragma once
// The window build's sound: the SDL2 playback device and microphone capture, put behind the
// engine's audio system. Headless runs keep the null output and the fake microphone.
namespace bamboo {

class Engine;

// False (with a log line) when SDL's audio does not start; the game then runs silent.
bool InstallSdlAudio(Engine& engine);

}  // namespace bamboo
