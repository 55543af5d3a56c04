#pragma once
// AnalyticsSender: the engine's own analytics channel: app sessions (opened at each gain of focus, closed at each
// loss of focus or at quit) and, standing ready for callers, game sessions, game downloads and paytable changes.
// Sent in every build. The device's memory, kind and model go with an app session's start only while the player's
// analytics consent is accepted; the event itself goes either way.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "foundation/catalogue/Game.h"

namespace Common::Init {

class AnalyticsSender : public Engine::Behaviour {
 public:
  static bool appSessionActive;
  static bool gameSessionActive;
  static float appSessionTime;
  static float gameSessionTime;
  static float gameDownloadTime;

  static void SendAppSessionStartEvent();
  static void SendAppSessionEndEvent();
  static void SendGameSessionStartEvent();
  static void SendGameSessionEndEvent();
  static void SendGameDownloadStartEvent(Common::Core::Game game);
  static void SendGameDownloadCompleteEvent(Common::Core::Game game);
  // The paytable family's name (the family type lives in the poker core, above the backend).
  static void SendPaytableChangeEvent(const std::string& familyName);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnFocus(bool focused);
  static void OnQuit();

  Engine::EventHandle focus_;
  Engine::EventHandle quit_;
};

}  // namespace Common::Init
