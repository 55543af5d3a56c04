/*
 * Writes label and callback name to the journal first and then runs the test's hook, if one is
 * set.
 */
#pragma once
// A component that writes each callback it receives into a shared journal, so tests assert the exact order.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace EngineTests {

using Journal = std::vector<std::string>;

class Recorder : public Engine::Behaviour {
 public:
  Journal* journal = nullptr;
  std::string label;
  // When off, Update and LateUpdate leave no entry, but the update hook still runs.
  bool recordUpdates = true;
  std::function<void(Recorder&)> onAwake, onStart, onUpdate, onEnable, onDisable, onDestroy;

  // Adding to an active object outside a scene build wakes the recorder before its journal is set,
  // and those first entries are lost.
  static Recorder* On(Engine::GameObject* go, Journal& journal, std::string label) {
    auto* r = go->AddComponent<Recorder>();
    r->journal = &journal;
    r->label = std::move(label);
    return r;
  }

 protected:
  void Awake() override { Note("Awake", onAwake); }
  void OnEnable() override { Note("OnEnable", onEnable); }
  void Start() override { Note("Start", onStart); }
  void Update() override {
    if (recordUpdates) Note("Update", onUpdate);
    else if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override {
    if (recordUpdates && journal) journal->push_back(label + ".LateUpdate");
  }
  void OnDisable() override { Note("OnDisable", onDisable); }
  void OnDestroy() override { Note("OnDestroy", onDestroy); }

 private:
  void Note(const char* what, const std::function<void(Recorder&)>& hook) {
    // Written before the hook, so a throwing hook still leaves its entry.
    if (journal) journal->push_back(label + "." + what);
    if (hook) hook(*this);
  }
};

}  // namespace EngineTests
