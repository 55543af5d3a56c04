/*
 * Builds a second table of box increments beside the inherited pay columns whenever a paytable is
 * set. Start turns the scene's texts into hidden templates; BuildMultiplierTable then turns the
 * paytable's rows into label and increment texts by cloning those templates through CopyAt. The
 * clones are tracked in two lists with different lifetimes: increments go whenever the pay columns
 * are removed, names when the labels change.
 */
#include "poker/games/quoravel/QuoravelSeePays.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "poker/core/cards/GameType.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/games/quoravel/QuoravelPayPayTableMultiplier.h"

namespace Poker::Quoravel {

namespace {
using C = QuoravelPairClass;

// Hiding the template here is why CopyAt has to activate its clones; the width stays as laid out
// in the scene.
void Shape(Engine::Text& text, int size, int rowHeight) {
  text.fontSize = size;
  if (auto* rect = text.gameObject()->GetComponent<Engine::RectTransform>()) {
    rect->sizeDelta = {rect->sizeDelta.x, static_cast<float>(rowHeight)};
  }
  text.gameObject()->SetActive(false);
}

bool IsDeuces(const Paytable& paytable) {
  const GameType type = paytable.GetGameType(Paytable::PaytableType::Standard);
  return type == GameType::Deuces || type == GameType::DeucesWildBonus;
}
}  // namespace

void QuoravelSeePays::Start() {
  if (Engine::Text* label = multiplierEvalText.Get()) Shape(*label, multiTableFontSize, multiTableHeight);
  for (const Engine::Ref<Engine::Text>& ref : multiplierTexts) {
    if (Engine::Text* column = ref.Get()) Shape(*column, multiTableFontSize, multiTableHeight);
  }
}

std::string QuoravelSeePays::IncrementText(int increment) { return "+ " + std::to_string(increment) + "x"; }

void QuoravelSeePays::ShowBet() {
  if (Engine::Text* label = betLabel.Get()) label->text = "Bet " + std::to_string(Bet);
}

void QuoravelSeePays::OnPaytableSet(Paytable* paytable) {
  if (paytable == nullptr) return;
  SeePaysTable::OnPaytableSet(paytable);
  BuildMultiplierTable(paytable);
}

// The clone keeps the template's parent and x, so a column stays aligned, and takes its row from y
// alone.
Engine::Text* QuoravelSeePays::CopyAt(const Engine::Text& model, float y, const std::string& text) {
  Engine::GameObject* copy = Engine::Instantiate(*model.gameObject(), model.gameObject()->parent());
  copy->transform.localScale = {1, 1, 1};
  if (auto* rect = copy->GetComponent<Engine::RectTransform>()) {
    const auto* from = model.gameObject()->GetComponent<Engine::RectTransform>();
    rect->SetAnchoredPosition({from != nullptr ? from->anchoredPosition().x : 0, y});
  }
  auto* label = copy->GetComponent<Engine::Text>();
  label->text = text;
  copy->SetActive(true);
  return label;
}

void QuoravelSeePays::BuildMultiplierTable(Paytable* paytable) {
  Engine::Text* labelModel = multiplierEvalText.Get();
  if (labelModel != nullptr) labelModel->text.clear();
  for (const Engine::Ref<Engine::Text>& ref : multiplierTexts) {
    if (Engine::Text* column = ref.Get()) column->text.clear();
  }
  const auto* table = paytable->gameObject()->GetComponent<QuoravelPayPayTableMultiplier>();
  if (table == nullptr || labelModel == nullptr) return;

  struct Row {
    std::string label;
    std::array<int32_t, 3> increments;
  };
  std::vector<Row> rows;
  for (const QuoravelPayMultiplier& row : table->multiplierList) {
    // The SixesOrBetter row speaks for the tens, nines, eights and sevens rows, which are skipped:
    // the 14 rows of JacksRows give 10 lines, nine pay categories and one pair line.
    if (row.ExtendedHand != C::None && row.ExtendedHand != C::SixesOrBetter) continue;
    rows.push_back({row.ExtendedHand == C::SixesOrBetter ? std::string("Pair of 6s thru 10s")
                                                         : std::string(EvalManagerBehaviour::GetHandName(row.Hand, paytable)),
                    row.multiplier});
  }
  // back() needs at least one row, hence the emptiness test.
  if (IsDeuces(*paytable) && !table->multiplierList.empty()) {
    rows.push_back({"Jacks Or Better", table->multiplierList.back().multiplier});
  }

  // The labels stay while the rows answer the same categories; another paytable's rows get their own.
  std::vector<std::string> labels;
  for (const Row& row : rows) labels.push_back(row.label);
  if (labels != labelsBuilt_) {
    RemoveMultiplierNames();
    // The template's own position is row 0 and later rows step down from it: at a height of 22,
    // row 3 lies 66 below.
    const float labelY = Engine::RectTransform::On(*labelModel->gameObject()).anchoredPosition().y;
    for (size_t r = 0; r < rows.size(); ++r) {
      existingMultiplierNames.emplace_back(
          CopyAt(*labelModel, labelY - static_cast<float>(multiTableHeight) * static_cast<float>(r), rows[r].label));
    }
    labelsBuilt_ = labels;
  }
  for (size_t r = 0; r < rows.size(); ++r) {
    // A row holds three increments, so the bound of 3 guards the array when more templates are
    // set; a null template skips its column.
    for (size_t c = 0; c < multiplierTexts.size() && c < 3; ++c) {
      const Engine::Text* model = multiplierTexts[c].Get();
      if (model == nullptr) continue;
      const float y = Engine::RectTransform::On(*model->gameObject()).anchoredPosition().y -
                      static_cast<float>(multiTableHeight) * static_cast<float>(r);
      existingMultipliers.emplace_back(CopyAt(*model, y, IncrementText(rows[r].increments[c])));
    }
  }
}

void QuoravelSeePays::RemoveMultiplierNames() {
  for (const Engine::Ref<Engine::Text>& ref : existingMultiplierNames) {
    if (Engine::Text* text = ref.Get()) Engine::Destroy(text->gameObject());
  }
  existingMultiplierNames.clear();
  // Clearing the key along with the texts keeps labelsBuilt_ describing just the labels that
  // exist.
  labelsBuilt_.clear();
}

// Names are left standing here because BuildMultiplierTable reuses them while the labels match;
// increments are appended on each build, so this is where the previous ones must go.
void QuoravelSeePays::RemoveExistingPayColumns() {
  SeePaysTable::RemoveExistingPayColumns();
  for (const Engine::Ref<Engine::Text>& ref : existingMultipliers) {
    if (Engine::Text* text = ref.Get()) Engine::Destroy(text->gameObject());
  }
  existingMultipliers.clear();
}

}  // namespace Poker::Quoravel
