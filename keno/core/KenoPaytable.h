#pragma once
// KenoPaytable: one keno pay table. Row r (0..9) is the row for r + 1 marked spots and holds r + 1 entries; entry c
// is the pay per credit bet for c + 1 caught. A catch of 0 has no entry and never pays.
#include <string_view>
#include <vector>

namespace Keno {

class KenoPaytable {
 public:
  // The built-in tables, one per value (KenoPaytableValues makes them in this order).
  enum class Key : int {
    Classic = 0, Wubblet = 1, Scorvel = 2, Fazzerin = 3, Yendrick = 4, Obrellan = 5, Drennow = 6, Brevvet = 7,
    Stolvane = 8, Isamire = 9, WubbletPlus = 10, TripleScorvel = 11, YendrickWubblet = 12, YendrickIsamire = 13,
    YendrickWubbletPlus = 14, OstrelClassic_Glendor = 15, OstrelClassic_Quistel = 16, OstrelClassic_Dravik = 17,
    OstrelWubblet_Glendor = 18, OstrelWubblet_Quistel = 19, OstrelWubblet_Dravik = 20, OstrelIsamire_Glendor = 21,
    OstrelIsamire_Quistel = 22, OstrelIsamire_Dravik = 23, VornicKeno = 24, HalvoryKeno = 25, Chappow = 26,
  };
  static constexpr int kKeyCount = 27;
  static constexpr int kRows = 10;

  KenoPaytable(Key key, std::vector<std::vector<int>> paytable) : key(key), paytable(std::move(paytable)) {}

  Key key;
  std::vector<std::vector<int>> paytable;

  // The row for `picks` spots (row picks - 1, at least row 0). A spot count beyond the rows logs
  // "Not enough win rows - <index>" and answers a row of one 0, so any catch of it pays nothing.
  const std::vector<int>& GetWinsForPick(int picks) const;
  // The pay per credit of `hits` caught on `picks` spots: 0 for no catch and for a catch beyond the row.
  int PayFor(int picks, int hits) const;
};

std::string_view NameOf(KenoPaytable::Key key);

}  // namespace Keno
