#pragma once
// KenoPickScreen: the forced-draw pick screen of training play and developer users: a panel of 1 to 80 on which
// the player marks the numbers the next draw is to produce, in the order they should come out. The next draw takes
// them first (KenoGame::DrawFromBag); the screen closes itself at the 20th mark, and every Pick begin clears what
// is left, so forced numbers apply to one draw only. The statics do nothing without a screen in the scene.
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Engine {
class Button;
}

namespace Keno {

class KenoPickScreenValue;

class KenoPickScreen : public Engine::Behaviour {
 public:
  static constexpr int kMostPicks = 20;

  static KenoPickScreen* Instance();

  // ---- set in the scene
  Engine::Ref<Engine::Button> clearButton, closeButton;
  Engine::Ref<Engine::GameObject> container;

  // A new, empty list; the panel shown (its buttons unmark themselves as they are shown).
  static void Open();
  // The panel hidden; the marks stay for the next draw.
  static void Close();
  static void ClearPicks();
  static void RegisterPickValue(KenoPickScreenValue* value);
  // Refused (false) for a number already in the list; else appended, and the screen closes past 19 numbers.
  static bool OnPick(const KenoPickScreenValue* value);
  static void OnUnpick(const KenoPickScreenValue* value);
  static bool HasPicks();
  static std::vector<int> GetPicks();
  // The first number of the list, taken off it; -1 when there is none.
  static int GetNextPick();
  // Overwrites the array's entries from index 0 with the list's numbers, as far as either reaches.
  static std::vector<int> UpdateWithPicks(std::vector<int> numbers);

  // Every registered button unmarked and the list emptied (when buttons have registered).
  virtual void Clear();
  bool IsOpen() const { return container && container->activeSelf(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  std::optional<std::vector<int>> pickedValues_;
  std::vector<Engine::Ref<KenoPickScreenValue>> pickValues_;
  Engine::EventHandle stateBegins_;
};

}  // namespace Keno
