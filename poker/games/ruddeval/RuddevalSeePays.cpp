/*
 * Fills the pay table screen's bonus text with the extra hands awarded for each qualifying deal. A
 * new pay table is stored and a delayed SetBonusText is scheduled, which copies the award map from
 * the bonus manager, picks the wording from the game type and writes the result to the text
 * object.
 */
#include "poker/games/ruddeval/RuddevalSeePays.h"

#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "poker/core/paytables/Paytable.h"

namespace Poker::Ruddeval {

namespace {
using BonusType = RuddevalBonusManager::BonusType;

// A grade missing from the map counts as 0: with only Minor mapped to 3, the text promises 3 and 0
// extra hands.
int Entry(const std::map<BonusType, int>& hands, BonusType type) {
  auto it = hands.find(type);
  return it == hands.end() ? 0 : it->second;
}
}  // namespace

std::string RuddevalSeePays::BonusText(GameType type, const std::map<BonusType, int>& hands) {
  const bool deuces = RuddevalBonusManager::IsDeucesGame(type);
  const char* minor = deuces ? "Three of a Kind" : "Jacks or Better";
  const char* major = deuces ? "Four of a Kind" : "Three of a Kind";
  return std::string("A dealt ") + minor + " awards Ruddeval Bonus with " + std::to_string(Entry(hands, BonusType::Minor)) +
         " extra hands.\nA dealt " + major + " awards Ruddeval Bonus with " + std::to_string(Entry(hands, BonusType::Major)) +
         " extra hands.\n \nHold qualifying cards to trigger the Sticky Feature.";
}

void RuddevalSeePays::OnPaytableSet(Paytable* paytable) {
  SeePaysTable::OnPaytableSet(paytable);
  // A null table still reaches the base class, but leaves the stored table and any pending text
  // update as they were.
  if (paytable == nullptr) return;
  currentPaytable = paytable;
  // The bonus manager rebuilds its awards on the same message: the text reads them a moment later.
  CancelInvoke("SetBonusText");
  // Cancelling first means that two tables set within the delay give one update, made from the
  // later table.
  Invoke("SetBonusText", [this] { SetBonusText(); }, kBonusTextDelay);
}

void RuddevalSeePays::SetBonusText() {
  const RuddevalBonusManager* bonus = RuddevalBonusManager::Instance();
  // Without a bonus manager the map is emptied, so the text shows zeros instead of keeping old
  // awards.
  bonusHandsPerWinTypeDictionary = bonus != nullptr ? bonus->GetBonusHandsPerWinTypeDictionary()
                                                    : std::map<BonusType, int>{};
  const Paytable* paytable = currentPaytable.Get();
  const GameType type = paytable != nullptr ? paytable->GetGameType(Paytable::PaytableType::Standard) : GameType::Jacks;
  std::ostringstream log;
  for (const auto& [grade, hands] : bonusHandsPerWinTypeDictionary) log << ' ' << static_cast<int>(grade) << '=' << hands;
  Engine::Log::Info("RuddevalSeePays: bonus hands", log.str());
  if (Engine::Text* text = bonusText.Get()) text->text = BonusText(type, bonusHandsPerWinTypeDictionary);
}

}  // namespace Poker::Ruddeval
