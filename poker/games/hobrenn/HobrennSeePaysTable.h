#pragma once
// HobrennSeePaysTable: the see-pays table the table builder places, kept inert: the rack game shows its pays on
// its own screen (HobrennSeePaytable), so this one neither opens nor answers anything, and its window stays shut.
#include "poker/core/views/SeePaysTable.h"

namespace Poker::Hobrenn {

class HobrennSeePaysTable : public SeePaysTable {
 protected:
  void Awake() override;
  void Start() override {}
  void Update() override {}
  void OnEnable() override {}
  void OnDisable() override {}
};

}  // namespace Poker::Hobrenn
