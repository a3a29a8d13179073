#pragma once
// Sound in the headless runner: --mic FILE.wav (the microphone hears a recording), the script verb
// `mic FILE.wav` (another recording, from that moment on) and --audio-out FILE.wav (everything the
// game plays, mixed, into a file).
#include <string>
#include <vector>

namespace bamboo {

class Engine;
class HeadlessRunner;

// The recording of a WAV (or Ogg) file as the microphone would deliver it: mono (the channels
// averaged) at the microphone's rate. Empty with the reason when the file does not decode.
std::vector<float> LoadMicrophoneRecording(const std::string& path, std::string& error);

// False with the reason when the recording does not load or the output file cannot be made.
// An empty path leaves that part as it is (a silent microphone, sound discarded).
bool InstallHeadlessSound(Engine& engine, const std::string& micFile, const std::string& audioOutFile,
                          std::string& error);
void InstallSoundVerbs(HeadlessRunner& runner, Engine& engine);

}  // namespace bamboo
