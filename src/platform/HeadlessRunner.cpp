/*
 * Runs the game without a window from a timed script, in fixed steps of kFrame. Run loads the
 * commands with Play, and at each frame RunDue passes those that are due to Execute, which looks
 * the verb up in handlers_. The constructor fills in the built-in verbs and SetHandler adds
 * others. Finish reports commands that were never reached and turns failed scene loads or a call
 * to Fail into exit status 1.
 */
#include "platform/HeadlessRunner.h"

#include <cmath>
#include <cstdlib>
#include <fstream>

#include <unistd.h>

#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/ObjectInspector.h"
#include "engine/kernel/SceneManager.h"
#include "platform/QuitSignals.h"

namespace bamboo {

namespace {

// The process's resident memory, from the kernel's count of its pages; 0 where there is none.
long ResidentKilobytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  // The second number in statm is the resident page count. With 4096-byte pages, 5000 of them give
  // 5000 * 4 = 20000 kB.
  if (!(statm >> pages >> resident)) return 0;
  return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace

// The handlers capture this, so the runner must stay at one address while they are in use. They
// read c.args by index, so a command has to carry the arguments its verb needs.
HeadlessRunner::HeadlessRunner(Engine& engine, std::ostream& out) : engine_(engine), out_(out) {
  handlers_["pause"] = [this](const ScriptCommand&) { engine_.SetApplicationPaused(true); };
  handlers_["resume"] = [this](const ScriptCommand&) { engine_.SetApplicationPaused(false); };
  handlers_["advance-clock"] = [this](const ScriptCommand& c) { engine_.time().AdvanceAway(std::stod(c.args[0])); };
  handlers_["dump"] = [this](const ScriptCommand&) { Dump(engine_, out_); };
  handlers_["memory"] = [this](const ScriptCommand& c) {
    out_ << "memory " << c.at << " s: " << ResidentKilobytes() << " kB" << std::endl;
  };
  handlers_["inspect"] = [this](const ScriptCommand& c) { Inspect(engine_, c.args[0], out_); };
  // The arguments are kind, key and value; a kind other than "int" or "float" stores a string. A
  // value with no number in it makes stoi throw, while strtof gives 0.
  handlers_["prefs-set"] = [this](const ScriptCommand& c) {
    KeyValueStore& p = engine_.prefs();
    if (c.args[0] == "int")
      p.SetInt(c.args[1], std::stoi(c.args[2]));
    else if (c.args[0] == "float")
      p.SetFloat(c.args[1], std::strtof(c.args[2].c_str(), nullptr));
    else
      p.SetString(c.args[1], c.args[2]);
  };
  // The value is read only when the kind asked for matches the stored one. Asking for "float" on
  // an int named coins prints "prefs coins is an int, not float", and an absent key prints
  // "missing".
  handlers_["prefs-get"] = [this](const ScriptCommand& c) {
    const KeyValueStore& p = engine_.prefs();
    out_ << "prefs " << c.args[1];
    auto kind = p.KindOf(c.args[1]);
    const char* stored = !kind ? "" : *kind == ValueKind::Int ? "int" : *kind == ValueKind::Float ? "float" : "string";
    if (!kind)
      out_ << " missing";
    else if (c.args[0] != stored)
      out_ << " is " << (*kind == ValueKind::Int ? "an " : "a ") << stored << ", not " << c.args[0];
    else if (c.args[0] == "int")
      out_ << " = " << p.GetInt(c.args[1]);
    else if (c.args[0] == "float")
      out_ << " = " << p.GetFloat(c.args[1]);
    else
      out_ << " = " << p.GetString(c.args[1]);
    out_ << std::endl;
  };
  handlers_["send"] = [this](const ScriptCommand& c) {
    GameObject* o = engine_.Find(c.args[0]);
    // A missing target is only a warning and leaves the exit status alone.
    if (!o) {
      Log::Warning("runner: line " + std::to_string(c.line) + ": no active object '" + c.args[0] + "'");
      return;
    }
    MessageArg arg;
    // The four arguments are object, message, kind and value. With any other count the message
    // goes out with a default MessageArg. For "bool" only the exact word "true" is true.
    if (c.args.size() == 4) {
      const std::string& kind = c.args[2];
      const std::string& value = c.args[3];
      if (kind == "int") arg = std::stoi(value);
      else if (kind == "float") arg = std::strtof(value.c_str(), nullptr);
      else if (kind == "bool") arg = value == "true";
      else arg = value;
    }
    o->SendMessage(c.args[1], arg);
  };
}

// A verb that already has a handler, built-in ones included, gets the new one instead.
void HeadlessRunner::SetHandler(const std::string& verb, Handler handler) { handlers_[verb] = std::move(handler); }

// The script goes on after a failure; failed_ stays set and makes Finish return 1.
void HeadlessRunner::Fail(const ScriptCommand& c, const std::string& why) {
  Log::Error("runner: line " + std::to_string(c.line) + ": " + c.verb + ": " + why);
  failed_ = true;
}

void HeadlessRunner::Execute(const ScriptCommand& c) {
  auto it = handlers_.find(c.verb);
  if (it == handlers_.end()) {
    Log::Warning("runner: line " + std::to_string(c.line) + ": '" + c.verb + "' is not yet supported");
    return;
  }
  it->second(c);
}

void HeadlessRunner::Play(std::vector<ScriptCommand> script) {
  script_ = std::move(script);
  next_ = 0;
}

// The loop stops at the first command not yet due, so a script must be in time order or an earlier
// command listed later waits. next_ moves on before Execute runs, so a command that quits the game
// is not reported as skipped.
void HeadlessRunner::RunDue(double now) {
  // A command is due in the first frame at or after its time (a little slack for rounding).
  while (next_ < script_.size() && script_[next_].at <= now + 1e-9 && !engine_.quitRequested()) Execute(script_[next_++]);
}

int HeadlessRunner::Finish(const std::string& why) {
  for (; next_ < script_.size(); ++next_)
    Log::Warning(Log::Cat("runner: line ", script_[next_].line, ": '", script_[next_].verb, "' at ", script_[next_].at,
                          " s was not run: ", why));
  return engine_.scenes().failedLoads() > 0 || failed_ ? 1 : 0;
}

int HeadlessRunner::Run(double seconds, const std::vector<ScriptCommand>& script, bool dumpAtExit) {
  // Rounded to the nearest whole number of frames. The loop below makes one pass more than that,
  // running the commands due at the very end without another step; with 0 seconds, commands at
  // time 0 still run.
  const long frames = std::lround(seconds / kFrame);
  Play(script);
  bool signalled = false;
  for (long f = 0; f <= frames && !engine_.quitRequested(); ++f) {
    if (QuitSignalRaised()) {
      signalled = true;
      break;
    }
    // Multiplying the frame number avoids the rounding error that adding kFrame again and again
    // would build up.
    RunDue(f * kFrame);
    if (f == frames) break;
    // Script time goes on during a pause, so a later "resume" is still reached; the paused game
    // gets the frame as time away instead of a step.
    if (engine_.applicationPaused())
      engine_.time().AdvanceAway(kFrame);
    else
      engine_.Step(kFrame);
  }
  const std::string end = signalled                 ? std::string("a quit signal ended the run")
                          : engine_.quitRequested() ? std::string("the game quit first")
                                                    : Log::Cat("the run ends at ", seconds, " s");
  if (signalled) Log::Info("runner: a quit signal arrived; the game quits");
  // The tree is printed while it stands: the quit path takes every object down.
  if (dumpAtExit) Dump(engine_, out_);
  engine_.Quit();
  return Finish(end);
}

namespace {
void DumpTree(const GameObject* o, std::ostream& out) {
  // An inactive object hides its whole subtree; otherwise a parent is printed before its children.
  if (!o->activeInHierarchy()) return;
  out << o->Path() << "\n";
  for (const GameObject* ch : o->children()) DumpTree(ch, out);
}
}  // namespace

void HeadlessRunner::Inspect(Engine& engine, const std::string& path, std::ostream& out) {
  const GameObject* o = engine.Find(path);
  // A missing object still produces a line, with an "error" field, so each inspect command has an
  // answer in the output.
  nlohmann::json line = o ? ObjectInspector::Inspect(*o) : nlohmann::json{{"path", path}, {"error", "no active object"}};
  // An indent of -1 keeps the JSON on one line, and the replace handler substitutes invalid UTF-8
  // where dump would otherwise throw.
  out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
}

void HeadlessRunner::Dump(Engine& engine, std::ostream& out) {
  out << "scene: " << engine.scenes().activeIndex() << " " << engine.scenes().activeName() << "\n";
  for (const GameObject* r : engine.roots()) DumpTree(r, out);
  out.flush();
}

}  // namespace bamboo
