#pragma once
// Runs the game without window or audio device, 60 frames per game second, as fast as it can.
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/RunnerScript.h"

namespace bamboo {

class Engine;

class HeadlessRunner {
 public:
  static constexpr double kFrame = 1.0 / 60.0;
  using Handler = std::function<void(const ScriptCommand&)>;

  HeadlessRunner(Engine& engine, std::ostream& out);

  // Input, drawing and host verbs are answered by the layers that provide them.
  void SetHandler(const std::string& verb, Handler handler);
  // A command that could not do its work (a screenshot not written): logged with its line, and the
  // run's exit status becomes 1.
  void Fail(const ScriptCommand& c, const std::string& why);

  // Runs `seconds` of runner time. While the game is paused no frames run, but the device clock
  // still moves. Commands timed after the end are reported, not run. A SIGTERM or SIGINT ends the
  // run early. The run ends through the engine's quit path. Returns the process exit status: 1
  // after a failed scene load or command, else 0.
  int Run(double seconds, const std::vector<ScriptCommand>& script, bool dumpAtExit);

  // A script played beside another frame loop (the window's): Play keeps it, RunDue runs the
  // commands due at `now` seconds of that loop, Finish reports those never run (`why`) and gives
  // the exit status as Run does.
  void Play(std::vector<ScriptCommand> script);
  void RunDue(double now);
  int Finish(const std::string& why);

  // "scene: INDEX NAME", then the path of every active object, depth first.
  static void Dump(Engine& engine, std::ostream& out);
  // One JSON line for the active object at that path (see ObjectInspector.h).
  static void Inspect(Engine& engine, const std::string& path, std::ostream& out);

 private:
  void Execute(const ScriptCommand& c);

  Engine& engine_;
  std::vector<ScriptCommand> script_;
  size_t next_ = 0;
  std::ostream& out_;
  std::map<std::string, Handler> handlers_;
  bool failed_ = false;
};

}  // namespace bamboo
