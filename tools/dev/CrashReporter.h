#pragma once
// CrashReporter and Crashes: the crash reports that earlier runs left (Engine::CrashReports).
// - CrashReporter logs "CRASH: " and the text of every stored report when it starts.
// - Crashes (kept across scene loads) shows the list on its object (a canvas): the label "Crash reports:" and per
//   report a row "Crash: <time>" with a button "Log" that logs the report's text and "Remove" that deletes it.
//   The rows follow the store: they are rebuilt whenever a report comes or goes.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/platform/CrashReports.h"

namespace Common::Testing {

class CrashReporter : public Engine::Behaviour {
 protected:
  void Start() override;
};

class Crashes : public Engine::Behaviour {
 public:
  // Drops the report from the store and the list.
  void Remove(const Engine::CrashReport& report);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Rebuild();

  std::vector<Engine::CrashReport> reports_;
  std::vector<int64_t> shown_;
  bool built_ = false;
};

}  // namespace Common::Testing
