#pragma once
// GameGridLayoutGroupResizer: reads its own rect when it starts and changes nothing; scenes still carry it.
#include "engine/core/Behaviour.h"
#include "engine/ui/RectTransform.h"

class GameGridLayoutGroupResizer : public Engine::Behaviour {
 protected:
  void Start() override {
    if (auto* rect = GetComponent<Engine::RectTransform>()) (void)rect->rect();
  }
};
