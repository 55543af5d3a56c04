#pragma once
// OrvixCustomURLListener: each time the app regains focus, a stored launch address ("url", written outside the
// app's code) is read and deleted. An address naming "loadGame" is handed to DetectGameAndLoad, which does
// nothing yet; any other is logged ("LOADGAME NOT FOUND: " + the address) and dropped.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Common::Orvix {

class OrvixCustomURLListener : public Engine::Behaviour {
 public:
  static constexpr const char* kUrlKey = "url";

  void OnApplicationFocus(bool hasFocus);
  void DetectGameAndLoad(const std::string&) {}

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::EventHandle focus_;
};

}  // namespace Common::Orvix
