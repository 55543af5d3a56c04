#pragma once
// The custom paytables a game offers and the request that carries a player's choice across a scene load.
//   CustomPaytableInfo  one selectable paytable, known by family and return text together;
//   FamilyPaytable      the choices of one game type, for one hand count unless ignoreHandCount;
//   GamePaytableInfo    the game scene's list of them, read by the choosing screens;
//   CustomPaytableRequest  the choice on its own kept object "Custom PT Request"; at most one exists (a new one
//                       completes the old), and the paytable interface consumes it when its scene starts.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "poker/core/cards/GameFamily.h"
#include "poker/core/cards/GameType.h"

namespace Poker {

struct CustomPaytableInfo {
  GameFamily family = GameFamily::F0SF1;
  std::string header;
  std::string percentage;
};

struct FamilyPaytable {
  FamilyPaytable() = default;
  FamilyPaytable(GameType type, int hands, std::vector<CustomPaytableInfo> infos, bool ignoreHands)
      : gameType(type), ignoreHandCount(ignoreHands), handCount(hands), paytables(std::move(infos)) {}
  GameType gameType = GameType::None;
  bool ignoreHandCount = false;
  int handCount = 0;
  std::vector<CustomPaytableInfo> paytables;
};

class GamePaytableInfo : public Engine::Behaviour {
 public:
  std::vector<FamilyPaytable> gameFamilyPaytables;  // set in the scene
  static GamePaytableInfo* Instance();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

class CustomPaytableRequest : public Engine::Behaviour {
 public:
  static constexpr const char* kObjectName = "Custom PT Request";
  CustomPaytableInfo paytableInfo;

  // The waiting request, or nullptr (a completed request counts as absent at once).
  static CustomPaytableRequest* instance();
  // Makes the request on its own kept object, completing a waiting one first.
  static CustomPaytableRequest* Create(CustomPaytableInfo info);
  // Destroys the current request's object.
  static void CompleteRequest();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Poker
