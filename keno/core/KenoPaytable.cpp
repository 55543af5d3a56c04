/*
 * Answers what a keno ticket pays per credit: PayFor takes a row from GetWinsForPick and indexes
 * it by the catch, and NameOf gives a key's text for log lines.
 */
#include "keno/core/KenoPaytable.h"

#include <array>

#include "engine/core/Log.h"

namespace Keno {

namespace {

// NameOf indexes this by the key's number, so the order must follow the Key enum.
constexpr std::array<std::string_view, KenoPaytable::kKeyCount> kKeyNames = {
    "Classic", "Wubblet", "Scorvel", "Fazzerin", "Yendrick", "Obrellan", "Drennow", "Brevvet", "Stolvane",
    "Isamire", "WubbletPlus", "TripleScorvel", "YendrickWubblet", "YendrickIsamire", "YendrickWubbletPlus",
    "OstrelClassic_Glendor", "OstrelClassic_Quistel", "OstrelClassic_Dravik", "OstrelWubblet_Glendor",
    "OstrelWubblet_Quistel", "OstrelWubblet_Dravik", "OstrelIsamire_Glendor", "OstrelIsamire_Quistel",
    "OstrelIsamire_Dravik", "VornicKeno", "HalvoryKeno", "Chappow",
};

}  // namespace

std::string_view NameOf(KenoPaytable::Key key) {
  const int index = static_cast<int>(key);
  return index >= 0 && index < KenoPaytable::kKeyCount ? kKeyNames[static_cast<size_t>(index)] : "Unknown";
}

const std::vector<int>& KenoPaytable::GetWinsForPick(int picks) const {
  static const std::vector<int> kNoRow = {0};
  const int row = picks > 0 ? picks - 1 : 0;
  if (row < static_cast<int>(paytable.size())) return paytable[static_cast<size_t>(row)];
  Engine::Log::Error("Not enough win rows - ", row);
  return kNoRow;
}

int KenoPaytable::PayFor(int picks, int hits) const {
  if (hits <= 0) return 0;
  const std::vector<int>& row = GetWinsForPick(picks);
  // With the row {0, 2, 48} for 3 spots, 2 caught reads index 1 and pays 2, while 4 caught is past
  // its 3 entries and pays 0.
  return hits <= static_cast<int>(row.size()) ? row[static_cast<size_t>(hits - 1)] : 0;
}

}  // namespace Keno
