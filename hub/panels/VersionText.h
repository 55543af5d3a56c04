#pragma once
// VersionText and VersionLabelTMP: the version labels. When they start, the text on their object shows
// "version 2.7.1    " (the four blanks keep the label clear of the screen edge it is aligned to) or
// "Version 2.7.1".
#include <string>

#include "engine/core/Behaviour.h"

namespace Common::Core::AppUI {

class VersionText : public Engine::Behaviour {
 public:
  static std::string Label();

 protected:
  void Start() override;
};

class VersionLabelTMP : public Engine::Behaviour {
 public:
  static std::string Label();

 protected:
  void Start() override;
};

}  // namespace Common::Core::AppUI
