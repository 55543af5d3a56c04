/*
 * Holds the pay rows as constants and serves them as one list of tables. CreatePaytables pairs
 * each key with a copy of its rows, Paytables runs it once and keeps the result, and GetPaytable
 * searches that list by key. Several keys use the same constant, so a changed number here reaches
 * every game built on it. Row position carries the spot count, so a table must keep a row even for
 * a count that never pays.
 */
#include "keno/core/KenoPaytableValues.h"

#include "engine/core/Log.h"

namespace Keno {

namespace {

using Rows = std::vector<std::vector<int>>;
using Key = KenoPaytable::Key;

// A spot count that never pays in a table: its row of zeros.
std::vector<int> None(int spots) { return std::vector<int>(static_cast<size_t>(spots), 0); }

// Rows for 1 to 10 spots; the 1-spot row is a single 0 in every table.
const Rows kClassic = {{0}, {0, 15}, {0, 2, 48}, {0, 2, 5, 100}, {0, 0, 3, 13, 838}, {0, 0, 3, 4, 75, 1660},
                       {0, 0, 1, 2, 22, 422, 7000}, {0, 0, 0, 2, 13, 100, 1670, 10000},
                       {0, 0, 0, 1, 6, 44, 362, 4700, 10000}, {0, 0, 0, 0, 5, 24, 146, 1000, 4500, 10000}};
// Also the rows of the three OstrelWubblet keys. On 5 spots, {0, 1, 2, 15, 75} pays 15 per credit
// for 4 caught.
const Rows kWubblet = {{0}, {0, 11}, {0, 3, 18}, {0, 1, 5, 81}, {0, 1, 2, 15, 75}, {0, 0, 2, 6, 77, 150},
                       {0, 0, 1, 3, 14, 300, 1000}, {0, 0, 1, 2, 5, 77, 200, 1000},
                       {0, 0, 0, 1, 6, 50, 166, 500, 1000}, {0, 0, 0, 1, 5, 10, 90, 275, 500, 1000}};
// The 2-spot row {1, 6} pays from the first catch: 1 for one caught, 6 for both.
const Rows kScorvel = {{0}, {1, 6}, {0, 2, 28}, {0, 1, 6, 55}, {0, 1, 2, 11, 100}, {0, 0, 2, 7, 35, 160},
                       {0, 0, 1, 4, 14, 75, 200}, {0, 0, 1, 2, 6, 26, 100, 500},
                       {0, 0, 0, 2, 5, 16, 60, 200, 1000}, {0, 0, 0, 1, 4, 9, 25, 120, 500, 1000}};
// None(2) keeps the 2-spot place filled; dropping it would move the 3-spot row to index 1 and
// shift every later spot count.
const Rows kFazzerin = {{0}, None(2), {0, 3, 33}, {0, 1, 12, 47}, {0, 1, 4, 15, 125}, {0, 0, 4, 7, 38, 200},
                        {0, 0, 2, 7, 15, 43, 400}, {0, 0, 1, 5, 10, 20, 130, 800},
                        {0, 0, 1, 3, 5, 14, 44, 300, 2000}, {0, 0, 0, 3, 5, 10, 20, 100, 500, 2500}};
const Rows kYendrick = {{0}, {0, 15}, {0, 2, 46}, {0, 2, 5, 91}, {0, 0, 3, 12, 810}, {0, 0, 3, 4, 70, 1600},
                        {0, 0, 1, 2, 21, 400, 7000}, {0, 0, 0, 2, 12, 98, 1652, 10000},
                        {0, 0, 0, 1, 6, 44, 335, 4700, 10000}, {0, 0, 0, 0, 5, 24, 142, 1000, 4500, 10000}};
// Equal to kClassic but for one entry: 7 caught on 8 spots pays 1760 here and 1670 there.
const Rows kObrellan = {{0}, {0, 15}, {0, 2, 48}, {0, 2, 5, 100}, {0, 0, 3, 13, 838}, {0, 0, 3, 4, 75, 1660},
                        {0, 0, 1, 2, 22, 422, 7000}, {0, 0, 0, 2, 13, 100, 1760, 10000},
                        {0, 0, 0, 1, 6, 44, 362, 4700, 10000}, {0, 0, 0, 0, 5, 24, 146, 1000, 4500, 10000}};
// Pays only on tickets of 2, 4 or 6 spots.
const Rows kDrennow = {{0}, {1, 10}, None(3), {0, 2, 6, 74}, None(5), {0, 0, 3, 4, 58, 1700},
                       None(7), None(8), None(9), None(10)};
// Pays only on tickets of 3, 6 or 9 spots.
const Rows kBrevvet = {{0}, None(2), {0, 2, 48}, None(4), None(5), {0, 0, 3, 4, 75, 1600},
                       None(7), None(8), {0, 0, 0, 1, 6, 44, 340, 4700, 10000}, None(10)};
// No pays on 1, 8 or 10 spots.
const Rows kStolvane = {{0}, {1, 10}, {0, 2, 50}, {0, 2, 5, 100}, {0, 0, 3, 12, 825}, {0, 0, 3, 4, 68, 1600},
                        {0, 0, 1, 2, 20, 400, 7000}, None(8), {0, 0, 0, 1, 6, 44, 326, 4700, 10000}, None(10)};
// Five keys take these rows: Isamire, YendrickIsamire and the three OstrelIsamire ones.
const Rows kIsamire = {{0}, None(2), {0, 3, 19}, {0, 1, 5, 45}, {0, 0, 3, 24, 240}, {0, 0, 2, 5, 42, 410},
                       {0, 0, 1, 3, 7, 118, 500}, {0, 0, 0, 3, 10, 65, 250, 1000},
                       {0, 0, 0, 2, 5, 12, 108, 200, 1000}, {0, 0, 0, 1, 3, 5, 35, 206, 1000, 2000}};
// Also used for YendrickWubbletPlus. Catching all of 8, 9 or 10 spots pays 2000, against 1000 in
// kWubblet.
const Rows kWubbletPlus = {{0}, {1, 3}, {0, 2, 22}, {0, 1, 4, 61}, {0, 1, 2, 6, 118}, {0, 0, 1, 6, 57, 500},
                           {0, 0, 1, 3, 14, 106, 1000}, {0, 0, 1, 2, 5, 22, 250, 2000},
                           {0, 0, 0, 2, 4, 19, 132, 500, 2000}, {0, 0, 0, 1, 2, 12, 65, 250, 1000, 2000}};
const Rows kTripleScorvel = {{0}, {1, 6}, {0, 3, 21}, {0, 1, 6, 58}, {0, 1, 2, 12, 100}, {0, 0, 2, 8, 24, 150},
                             {0, 0, 1, 5, 8, 65, 250}, {0, 0, 1, 2, 5, 27, 92, 500},
                             {0, 0, 0, 2, 5, 12, 45, 180, 1000}, {0, 0, 0, 1, 3, 9, 27, 80, 400, 1000}};
// Equal to kWubblet but for one entry: 8 caught on 10 spots pays 265 here and 275 there.
const Rows kYendrickWubblet = {{0}, {0, 11}, {0, 3, 18}, {0, 1, 5, 81}, {0, 1, 2, 15, 75}, {0, 0, 2, 6, 77, 150},
                               {0, 0, 1, 3, 14, 300, 1000}, {0, 0, 1, 2, 5, 77, 200, 1000},
                               {0, 0, 0, 1, 6, 50, 166, 500, 1000}, {0, 0, 0, 1, 5, 10, 90, 265, 500, 1000}};
// The 3-spot row pays from the first catch, and tickets of 2, 9 or 10 spots never pay.
const Rows kVornic = {{0}, None(2), {1, 2, 15}, {0, 2, 5, 99}, {0, 1, 3, 11, 458}, {0, 1, 2, 4, 48, 800},
                      {0, 0, 1, 2, 38, 375, 2000}, {0, 0, 1, 2, 10, 110, 700, 2000}, None(9), None(10)};
const Rows kHalvory = {{0}, {0, 15}, {0, 2, 45}, {0, 2, 5, 85}, {0, 0, 3, 13, 765}, {0, 0, 3, 4, 77, 1250},
                       {0, 0, 1, 2, 28, 437, 2500}, {0, 0, 0, 2, 12, 107, 1600, 2500}, None(9), None(10)};
const Rows kChappow = {{0}, {0, 23}, {0, 5, 44}, {0, 3, 10, 75}, {0, 1, 4, 14, 490}, {0, 0, 4, 7, 48, 1200},
                       {0, 0, 1, 2, 18, 290, 5000}, {0, 0, 1, 2, 10, 70, 600, 7000},
                       {0, 0, 0, 1, 5, 40, 200, 2000, 7000}, {0, 0, 0, 1, 5, 18, 90, 250, 2000, 7000}};

}  // namespace

// Each entry copies its rows, so tables built on the same constant hold equal but separate
// vectors. A new key needs an entry here as well as a name in kKeyNames and a higher kKeyCount.
std::vector<KenoPaytable> KenoPaytableValues::CreatePaytables() {
  // In key order; the Yendrick and Ostrel editions share the rows of the table they are built on.
  return {
      {Key::Classic, kClassic},
      {Key::Wubblet, kWubblet},
      {Key::Scorvel, kScorvel},
      {Key::Fazzerin, kFazzerin},
      {Key::Yendrick, kYendrick},
      {Key::Obrellan, kObrellan},
      {Key::Drennow, kDrennow},
      {Key::Brevvet, kBrevvet},
      {Key::Stolvane, kStolvane},
      {Key::Isamire, kIsamire},
      {Key::WubbletPlus, kWubbletPlus},
      {Key::TripleScorvel, kTripleScorvel},
      {Key::YendrickWubblet, kYendrickWubblet},
      {Key::YendrickIsamire, kIsamire},
      {Key::YendrickWubbletPlus, kWubbletPlus},
      {Key::OstrelClassic_Glendor, kClassic},
      {Key::OstrelClassic_Quistel, kClassic},
      {Key::OstrelClassic_Dravik, kClassic},
      {Key::OstrelWubblet_Glendor, kWubblet},
      {Key::OstrelWubblet_Quistel, kWubblet},
      {Key::OstrelWubblet_Dravik, kWubblet},
      {Key::OstrelIsamire_Glendor, kIsamire},
      {Key::OstrelIsamire_Quistel, kIsamire},
      {Key::OstrelIsamire_Dravik, kIsamire},
      {Key::VornicKeno, kVornic},
      {Key::HalvoryKeno, kHalvory},
      {Key::Chappow, kChappow},
  };
}

const std::vector<KenoPaytable>& KenoPaytableValues::Paytables() {
  // A function-local static is built once, even if two threads ask first together. The list is
  // const from then on, so the pointers GetPaytable hands out stay valid. The first call has to
  // come after this file's row constants are initialized, because it copies them.
  static const std::vector<KenoPaytable> tables = CreatePaytables();
  return tables;
}

const KenoPaytable* KenoPaytableValues::GetPaytable(KenoPaytable::Key key) {
  // Matches the stored key rather than using the key's number as an index, so a value outside the
  // enum cannot read past the list.
  for (const KenoPaytable& table : Paytables()) {
    if (table.key == key) return &table;
  }
  // Every named key has an entry, so only a number outside the enum gets here, such as 27, which
  // NameOf prints as "Unknown".
  Engine::Log::Error("No paytable found for ", NameOf(key));
  return nullptr;
}

}  // namespace Keno
