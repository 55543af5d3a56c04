/*
 * Fills the multiplier range and average of the active paytable's family into two help paragraphs.
 * OnEnable asks for both texts, which come from fixed values chosen by family, and writes them
 * over the placeholder words.
 */
#include "poker/games/pellisar/PellisarHelpMultiplier.h"

#include "engine/core/Log.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::Pellisar {

namespace {
using F = GameFamily;

// One family's average, kept as text so that it appears with exactly the digits written here.
struct Average {
  F family;
  const char* text;
};
// Rounded averages over every dealt hand with an ace (F10SF3 reads 4.25 where its table gives 4.20).
constexpr Average kAverages[] = {
    {F::F0SF2, "3.9"},         {F::F0SF3, "3.94"},        {F::F0SF4, "3.98"},  {F::F10SF2, "4.2"},  {F::F10SF3, "4.25"},
    {F::F1SF1, "3.8"},         {F::F1SF2, "3.87"},        {F::F2SF2, "3.99"},  {F::F2SF3, "3.99"},  {F::F3SF2, "3.73"},
    {F::F3SF3, "3.75"},        {F::F4SF2, "3.54"},        {F::F4SF3, "3.54"},  {F::F4SF4, "3.54"},  {F::F7SF2_400800, "3.42"},
    {F::F7SF3_400800, "3.4"},  {F::F9SF3, "4.36"},        {F::F9SF5, "4.36"},  {F::F9SF6, "4.36"},
};

Paytable* Active() {
  Paytable* paytable = GameStateManagerBehaviour::GetActivePaytable();
  if (paytable == nullptr) Engine::Log::Warning("Paytable is null!");
  return paytable;
}
}  // namespace

std::string PellisarHelpMultiplier::RangeOf(GameFamily family) {
  return family == F::F7SF2_400800 || family == F::F7SF3_400800 ? "2X to 7X" : "2X to 10X";
}

std::string PellisarHelpMultiplier::AverageOf(GameFamily family) {
  for (const Average& entry : kAverages) {
    if (entry.family == family) return entry.text;
  }
  // A family without an entry gives an empty text, and the placeholder word then simply vanishes
  // from the paragraph.
  return {};
}

std::string PellisarHelpMultiplier::GetMultiplierRange() const {
  Paytable* paytable = Active();
  return paytable != nullptr ? RangeOf(paytable->family) : std::string();
}

std::string PellisarHelpMultiplier::GetMultiplierAverage() const {
  Paytable* paytable = Active();
  return paytable != nullptr ? AverageOf(paytable->family) : std::string();
}

std::string PellisarHelpMultiplier::ReplaceWholeWord(const std::string& text, const std::string& word,
                                                     const std::string& replacement,
                                                     std::regex_constants::match_flag_type options) {
  // The word boundaries leave "RANGES" untouched when the word is "RANGE". The word goes into the
  // pattern unescaped, so it must hold no regex characters, and a "$" in the replacement would be
  // read as a format code.
  return std::regex_replace(text, std::regex("\\b" + word + "\\b"), replacement, options);
}

void PellisarHelpMultiplier::OnEnable() {
  // Without a paytable both labels keep the text they had.
  if (GameStateManagerBehaviour::GetActivePaytable() == nullptr) return;
  // Built from the stored template and not from the label's own text, so the placeholder is still
  // there at the next showing, when another family may be active.
  if (Engine::Text* label = para0.Get()) label->text = ReplaceWholeWord(para0Text, "RANGE", GetMultiplierRange());
  if (Engine::Text* label = para3.Get()) label->text = ReplaceWholeWord(para3Text, "AVERAGE", GetMultiplierAverage());
}

}  // namespace Poker::Pellisar
