#pragma once
// PellisarHelpMultiplier: the help screen's multiplier paragraphs. Each time the help page is shown, with an
// active paytable, the word RANGE in the first paragraph becomes the family's multiplier range ("2X to 10X", or
// "2X to 7X" for the two families whose tables stop at 7) and the word AVERAGE in the fourth its average
// multiplier over the dealt hands holding an ace. Only whole words are replaced.
//
// The range and the averages are keyed by the same families as the draw tables (PellisarMultiplierTables.h), so
// the help never promises a range that the offered family's table does not draw.
#include <regex>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/cards/GameFamily.h"

namespace Poker::Pellisar {

class PellisarHelpMultiplier : public Engine::Behaviour {
 public:
  // ---- set in the scene
  std::string para0Text;  // with the word RANGE
  std::string para3Text;  // with the word AVERAGE
  Engine::Ref<Engine::Text> para0, para3;

  std::string GetMultiplierRange() const;
  std::string GetMultiplierAverage() const;
  static std::string RangeOf(GameFamily family);
  static std::string AverageOf(GameFamily family);
  static std::string ReplaceWholeWord(const std::string& text, const std::string& word, const std::string& replacement,
                                      std::regex_constants::match_flag_type options = std::regex_constants::format_default);

 protected:
  void OnEnable() override;
};

}  // namespace Poker::Pellisar
