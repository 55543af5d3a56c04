#pragma once
// GameMenuReturnToGameBehaviour: remembers the chooser's last choice per game, in the static ReturnGameInfo and in
// two stored integers, the name of the chooser's Game value followed by "Tab" and by "Button" (default 0). The
// record is read again from the store whenever one wakes, so a choice survives scene changes and restarts.
//
// Lifecycle: wakes (after the GameMenu on the same object) -> Instance, gameType, ReturnGameInfo from the store;
// enabled -> listens to SetReturnToGame; disabled -> stops listening; destroyed -> Instance cleared.
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "shell/menu/ReturnToGameInfo.h"

namespace Common::Core::UI {

class GameMenuReturnToGameBehaviour : public Engine::Behaviour {
 public:
  static GameMenuReturnToGameBehaviour* Instance();
  // The remembered choice; empty after Clear. Reset by a statics reset.
  static std::optional<ReturnToGameInfo> ReturnGameInfo;

  std::string gameType;  // the name of the chooser's Game value

  static std::string TabKey(const std::string& gameName) { return gameName + "Tab"; }
  static std::string ButtonKey(const std::string& gameName) { return gameName + "Button"; }

  void SetReturnToGame(const ReturnToGameInfo& info);
  bool CanReturnToGame() const { return ReturnGameInfo.has_value(); }
  int GetTab() const { return ReturnGameInfo ? ReturnGameInfo->GetTab() : 0; }
  int GetButton() const { return ReturnGameInfo ? ReturnGameInfo->GetButton() : 0; }
  // Forgets the record; the stored keys stay.
  void Clear() { ReturnGameInfo.reset(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace Common::Core::UI
