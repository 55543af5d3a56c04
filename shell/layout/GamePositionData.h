#pragma once
// GamePositionData: where the phone frames put and scale a game's "Scaler" object, with the second and the
// sales-edition layouts carried beside it (nothing reads those two). A scale is (factor, factor, 1); a sales
// position of (0, 0, 0) makes the sales factor 0.71 whatever was given.
#include "engine/core/Vector.h"

namespace Common::Core::UI {

struct GamePositionData {
  static constexpr float kDefaultOrvixFactor = 0.71f;

  GamePositionData(Engine::Vector3 mobilePosition, Engine::Vector3 qvPosition, Engine::Vector3 orvixPosition,
                   float mobileFactor, float qvFactor, float orvixFactor)
      : mobileGamePosition(mobilePosition),
        mobileGameScale(mobileFactor, mobileFactor, 1),
        qvGamePosition(qvPosition),
        qvGameScale(qvFactor, qvFactor, 1),
        orvixGamePosition(orvixPosition) {
    const bool unset = orvixPosition.x == 0 && orvixPosition.y == 0 && orvixPosition.z == 0;
    const float orvix = unset ? kDefaultOrvixFactor : orvixFactor;
    orvixGameScale = Engine::Vector3(orvix, orvix, 1);
  }

  Engine::Vector3 mobileGamePosition;
  Engine::Vector3 mobileGameScale;
  Engine::Vector3 qvGamePosition;
  Engine::Vector3 qvGameScale;
  Engine::Vector3 orvixGamePosition;
  Engine::Vector3 orvixGameScale;
};

// CenteredGamePositionData: a Scaler placement by its centre; nothing builds one yet.
struct CenteredGamePositionData {
  CenteredGamePositionData(float x, float y, float z, float scaleX, float scaleY, float scaleZ)
      : scalerPosition(x, y, z), scalerScale(scaleX, scaleY, scaleZ) {}
  Engine::Vector3 scalerPosition;
  Engine::Vector3 scalerScale;
};

}  // namespace Common::Core::UI
