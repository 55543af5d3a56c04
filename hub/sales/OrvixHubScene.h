#pragma once
// OrvixHubScene: the scene data of the sales edition's hub, "Orvix_Mother" (registered by name; this build is the
// poker app, so the loader never takes it, but it can be opened and looked at).
//
// Layout (1280x720 reference): a header band (logo, status line, LOG OUT, MENU), two game rows (newest games and
// proven winners), each three tiles of a 411 step wide with its left and right buttons and border strip, the
// pages that lie over the rows (landing, login, registration, log-out confirmation) and the slide-in panel with
// the brochure and video buttons.
#include "engine/core/Scene.h"

namespace Common::Orvix {

class OrvixHubScene {
 public:
  static constexpr const char* kName = "Orvix_Mother";
  static constexpr int kTilesPerRow = 9;

  static void Register();
  static void Build(Engine::Scene& scene);
};

}  // namespace Common::Orvix
