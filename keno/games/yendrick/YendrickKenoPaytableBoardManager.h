#pragma once
// YendrickKenoPaytableBoardManager: switches the pay panel of a several-card keno game between its two views, the
// fade groups in its object and below in hierarchy order: position 0 the shown card's pay column, position 1 the
// overview rows. The overview has one row per card (cardRows[cardIndex], children "GRP_Card", "GRP_Hits" and
// "GRP_Payout", each with a text "TXT_Info"): a row shows only while its card's bet is above initialBet, and reads
// "<bet>/<marks>", the catches while showHits (from start to the next bet change) and a payout above 0. During the
// draw every card refreshes its row at every ball. One per scene (Instance()).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Engine {
class Text;
}

namespace Keno::Yendrick {

class YendrickKenoPaytableBoardManager : public Engine::Behaviour {
 public:
  static YendrickKenoPaytableBoardManager* Instance();

  // ---- set in the scene
  std::vector<Engine::Ref<Engine::GameObject>> cardRows;

  bool showHits = false;

  virtual void SwitchBoard(int boardIndex);
  virtual void RefreshOverview();
  virtual void RefreshField(int fieldIndex, int bet, int picks, int hits, int payout);
  virtual void OnStartPressed();

  // The view shown: 0 the card's pay column, 1 the overview rows.
  int ShownView() const { return shownView_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

  // The fade groups of the views, shown one at a time; with `hitTesting` the hidden ones also let clicks through.
  void ShowView(int boardIndex, bool hitTesting);

 private:
  struct Row {
    Engine::Ref<Engine::GameObject> hits, payout;
    Engine::Ref<Engine::Text> card, hitsText, payoutText;
  };
  const Row* RowAt(int index);
  std::vector<Row> rows_;
  int shownView_ = 0;
};

}  // namespace Keno::Yendrick
