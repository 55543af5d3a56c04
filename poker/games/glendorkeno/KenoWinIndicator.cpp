/*
 * Fills five text slots with the round's wins and picks the background that fits them. SetWin
 * clears the slots, shows everything through Hide and then switches off the background it does not
 * need.
 */
#include "poker/games/glendorkeno/KenoWinIndicator.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "poker/games/glendorkeno/KenoShowPart.h"

namespace Poker::GlendorKeno {

namespace {
void Write(const Engine::Ref<Engine::Text>& text, const std::string& value) {
  if (Engine::Text* t = text.Get()) t->text = value;
}
}  // namespace

void KenoWinIndicator::Hide(bool hide) {
  Engine::Log::Info("HIde ", hide);
  ShowPart(backgroundShort, !hide);
  ShowPart(backgroundLong, !hide);
  for (int slot = 0; slot < kSlots; ++slot) {
    ShowPart(textWinType[static_cast<size_t>(slot)], !hide);
    ShowPart(textWinAmount[static_cast<size_t>(slot)], !hide);
  }
}

void KenoWinIndicator::SetWin(int pokerWin, int kenoWin) {
  // Returns before anything is cleared or shown, so an earlier win stays as it was.
  if (pokerWin == 0 && kenoWin == 0) {
    Engine::Log::Info("Both wins cannot be zero");
    return;
  }
  Engine::Log::Info("Set Win ", pokerWin, " ", kenoWin);
  // A single win writes slot 2 alone; without this the other slots would keep the texts of an
  // earlier double win.
  for (int slot = 0; slot < kSlots; ++slot) {
    Write(textWinType[static_cast<size_t>(slot)], "");
    Write(textWinAmount[static_cast<size_t>(slot)], "");
  }
  gameObject()->SetActive(true);
  // This turns both backgrounds on, so it has to come before the line that turns one off.
  Hide(false);
  if (pokerWin > 0 && kenoWin > 0) {
    const char* types[kSlots] = {"Poker", "+", "Keno", "=", "Total Win"};
    // Wins of 40 and 15 read "40", "+", "15", "=", "55".
    const std::string amounts[kSlots] = {std::to_string(pokerWin), "+", std::to_string(kenoWin), "=",
                                         std::to_string(pokerWin + kenoWin)};
    for (int slot = 0; slot < kSlots; ++slot) {
      Write(textWinType[static_cast<size_t>(slot)], types[slot]);
      Write(textWinAmount[static_cast<size_t>(slot)], amounts[slot]);
    }
    ShowPart(backgroundShort, false);
    return;
  }
  Write(textWinType[2], pokerWin > 0 ? "Poker Win" : "Keno Win");
  Write(textWinAmount[2], std::to_string(pokerWin > 0 ? pokerWin : kenoWin));
  ShowPart(backgroundLong, false);
}

}  // namespace Poker::GlendorKeno
