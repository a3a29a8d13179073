#pragma once
// Small components shared by the engine tests.
#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldBinder.h"

namespace bamboo::test {

// Records what happened to it, in order.
class Recorder : public Component {
  BAMBOO_COMPONENT(Recorder)
 public:
  std::vector<std::string>* journal = nullptr;
  std::string label = "r";
  int pings = 0;
  std::string lastText;
  int lastInt = 0;

  static void RegisterMethods(auto& t) {
    t.Add("Ping", &Recorder::Ping);
    t.Add("Text", &Recorder::Text);
    t.Add("Number", &Recorder::Number);
  }
  void Ping() { ++pings; Note("Ping"); }
  void Text(std::string s) { lastText = std::move(s); Note("Text"); }
  void Number(int i) { lastInt = i; Note("Number"); }

  void Bind(FieldBinder& b) override { b("label", label); }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Note("Quit"); }

  void Note(const std::string& what) {
    if (journal) journal->push_back(label + "." + what);
  }
};

// A component with fields of every kind the scene data can set.
struct Entry {
  std::string label;
  int number = 0;
  GameObject* target = nullptr;
  void Bind(FieldBinder& b) { b("label", label)("number", number)("target", target); }
};

class Fields : public Component {
  BAMBOO_COMPONENT(Fields)
 public:
  int count = 0;
  float speed = 0;
  bool flag = false;
  std::string text;
  Vec3 offset;
  Color tint;
  std::vector<int> numbers;
  std::vector<Entry> entries;
  Entry single;
  GameObject* other = nullptr;
  Recorder* recorder = nullptr;

  void Bind(FieldBinder& b) override {
    b("count", count)("speed", speed)("flag", flag)("text", text)("offset", offset)("tint", tint);
    b("numbers", numbers)("entries", entries)("single", single)("other", other)("recorder", recorder);
  }
};

// Reads its field "look" itself and trusts it to be a text, as a component that reads more of its
// data than the binder checks may do.
class RawReader : public Component {
  BAMBOO_COMPONENT(RawReader)
 public:
  std::string look;
  void Bind(FieldBinder& b) override {
    if (const nlohmann::json* j = b.Raw("look")) look = j->get<std::string>();
  }
};

}  // namespace bamboo::test
