/*
 * Fills two help lines from each paytable announced while the screen is enabled; the paytable
 * arrives as a message and is used at once, not kept.
 */
#include "poker/games/lutteram/LutteramHelpScreen.h"

#include "poker/core/cards/GameType.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"

namespace Poker::Lutteram {

namespace {
using M = Common::Core::MessengerMessageType;
}  // namespace

std::string LutteramHelpScreen::Format(const std::string& format, const std::string& value) {
  std::string text = format;
  // Only the first "{0}" is replaced, 3 being its length; a format without it comes back
  // unchanged.
  if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
  return text;
}

void LutteramHelpScreen::ListenPaytable(bool add) {
  Wire<M::OnPaytableSet>(add, {this, [this](Poker::Paytable* const& p) { SetPaytable(p); }});
}

void LutteramHelpScreen::OnEnableHook() {
  HelpScreen::OnEnableHook();
  ListenPaytable(true);
}

void LutteramHelpScreen::OnDisableHook() {
  // Unwires before the base hook runs, the reverse of the order on enabling.
  ListenPaytable(false);
  HelpScreen::OnDisableHook();
}

void LutteramHelpScreen::SetPaytable(Poker::Paytable* paytable) {
  if (paytable == nullptr) return;
  if (Engine::Text* text = gameReturnText.Get()) text->text = Format(gameReturnFormatText, paytable->percentage);
  const GameType type = paytable->GetGameType(Poker::Paytable::PaytableType::Standard);
  // The return line is already written by now, so a paytable of these types still updates it.
  if (type == GameType::JokerPoker || type == GameType::None) return;
  const bool deuces = type == GameType::Deuces || type == GameType::DeucesWildBonus;
  if (Engine::Text* text = deucesText.Get()) text->text = Format(deucesFormatText, deuces ? deucesAdditionalText : "");
}

}  // namespace Poker::Lutteram
