#pragma once
// CopyrightText: at its first frame, fills the text label on its own object with the copyright notice of the
// current year (the device's local clock). Without a label it notes that in the log and does nothing more.
#include <string>

#include "engine/core/Behaviour.h"

namespace Common::Core::Loading {

class CopyrightText : public Engine::Behaviour {
 public:
  static constexpr const char* kNotice = "\u00a9 {0} Orvix. All rights reserved.";

  static std::string Notice(int year);

 protected:
  void Start() override;
};

}  // namespace Common::Core::Loading
