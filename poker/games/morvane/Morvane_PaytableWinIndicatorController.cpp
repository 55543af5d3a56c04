#include "poker/games/morvane/Morvane_PaytableWinIndicatorController.h"

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/ReadableInk.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/games/morvane/Morvane_DoubleWinIndicator.h"

namespace Games::Poker::Morvane {

namespace {
using R = ::Poker::HandResultType;

// The plate in its category's colour, and its words in the ink that reads on it: white on a dark plate, a near
// black on a light one (white on the green, salmon and yellow plates read at 1.5-2:1). Dark ink needs no shadow.
void SetBackground(Engine::GameObject& object, Engine::Color colour) {
  if (auto* image = object.GetComponent<Engine::Image>()) image->color = colour;
  const bool dark = Engine::ReadableInk(colour) == Engine::kDarkInk;
  for (Engine::Text* text : object.GetComponentsInChildren<Engine::Text>(true)) {
    text->color = Engine::ReadableInk(colour, text->color.a);
    for (Engine::Shadow* shadow : text->gameObject()->GetComponents<Engine::Shadow>()) shadow->SetEnabled(!dark);
  }
}
// Whether the category's name stands on one line in the line's name field at the field's own size.
bool NameFits(Engine::GameObject& line, R category) {
  const auto* indicator = line.GetComponent<Morvane_DoubleWinIndicator>();
  Engine::Text* name = indicator != nullptr ? indicator->ResultLabel.Get() : nullptr;
  if (name == nullptr) return true;
  const std::string built = name->text;
  name->text = std::string(::Poker::EvalManagerBehaviour::GetHandName(category));
  const bool fits = name->preferredWidth() <= name->rectTransform()->rect().width;
  name->text = built;
  return fits;
}

// A name too long for the big line ("4 2S, 3S, 4S W/Ace,2,3,4") takes a second line: the line grows by the
// name's height, the name's field (centred where it was, its top as far from the plate's top) doubles and the
// pay moves down with the plate's lower edge.
void GiveTheNameTwoLines(Engine::GameObject& line) {
  auto* indicator = line.GetComponent<Morvane_DoubleWinIndicator>();
  Engine::Text* name = indicator != nullptr ? indicator->ResultLabel.Get() : nullptr;
  if (name == nullptr) return;
  Engine::RectTransform& field = *name->rectTransform();
  const float grow = field.sizeDelta.y;
  field.sizeDelta.y += grow;
  Engine::RectTransform& plate = Engine::RectTransform::On(line);
  plate.sizeDelta.y += grow;
  if (Engine::Text* win = indicator->WinLabel.Get()) {
    Engine::RectTransform& pay = *win->rectTransform();
    pay.SetAnchoredPosition(pay.anchoredPosition() - Engine::Vector2{0, grow / 2});
  }
}
}  // namespace

bool Morvane_PaytableWinIndicatorController::ParseHtmlColour(const std::string& text, Engine::Color& colour) {
  if (text.size() != 7 || text[0] != '#') return false;
  int channels[3];
  for (int i = 0; i < 3; ++i) {
    const std::string pair = text.substr(static_cast<size_t>(1 + 2 * i), 2);
    char* end = nullptr;
    const long value = std::strtol(pair.c_str(), &end, 16);
    if (end != pair.c_str() + 2) return false;
    channels[i] = static_cast<int>(value);
  }
  colour = Engine::Color::FromBytes(static_cast<uint8_t>(channels[0]), static_cast<uint8_t>(channels[1]),
                                    static_cast<uint8_t>(channels[2]));
  return true;
}

Engine::Color Morvane_PaytableWinIndicatorController::ColourFrom(const std::map<R, std::string>& map, R result,
                                                                 const char* missing) {
  Engine::Color colour = Engine::Color::white();
  const auto found = map.find(result);
  if (found == map.end() || !ParseHtmlColour(found->second, colour)) {
    Engine::Log::Error(missing, ::Poker::ToString(result));
    return Engine::Color::white();
  }
  return colour;
}

bool Morvane_PaytableWinIndicatorController::IsBigPayCat(const ::Poker::PaytableValue& value) {
  return ::Poker::EvalManagerBehaviour::GetHandName(value.eval).size() > kBigNameLength;
}

void Morvane_PaytableWinIndicatorController::OnPaytableSet(::Poker::Paytable* p) {
  BuildWinIndicators(p);
  paytable = p;
}

void Morvane_PaytableWinIndicatorController::DestroyWinIndicators() {
  for (const auto& single : SingleWinIndicators) {
    if (single) Engine::Destroy(single->gameObject());
  }
  for (const auto& line : DoubleWinIndicators) {
    if (line) Engine::Destroy(line->gameObject());
  }
}

void Morvane_PaytableWinIndicatorController::BuildWinIndicators(::Poker::Paytable* p) {
  if (p == nullptr) return;
  const std::vector<::Poker::PaytableValue> values = p->GetValues(::Poker::Paytable::PaytableType::Standard);
  DestroyWinIndicators();
  PayCatIndexMap.clear();
  SingleWinIndicators.assign(values.size(), {});
  DoubleWinIndicators.assign(values.size(), {});
  WinIndicatorDictionary.clear();
  WinIndicators.clear();
  SelectedSingleIndicator = nullptr;
  Engine::GameObject* handParent = HandIndicatorParent ? HandIndicatorParent.Get() : gameObject();
  Engine::GameObject* sideParent = SideIndicatorsParent ? SideIndicatorsParent.Get() : gameObject();
  for (size_t i = 0; i < values.size(); ++i) {
    const R category = values[i].eval;
    const Engine::Color colour = CategoryColour(category);
    if (HandIndicatorPrefab.build) {
      Engine::GameObject* single = Engine::Instantiate(HandIndicatorPrefab, handParent);
      SetBackground(*single, colour);
      SingleWinIndicators[i] = single->GetComponent<Morvane_SingleWinIndicator>();
    }
    const bool big = IsBigPayCat(values[i]);
    const Engine::Prefab& template_ = big ? BigSideIndicatorPrefab : SmallSideIndicatorPrefab;
    if (template_.build) {
      Engine::GameObject* line = Engine::Instantiate(template_, sideParent);
      // A short name set in wide letters ("4 5S thru KS") may not fit the small line either: it takes the big one.
      if (!big && BigSideIndicatorPrefab.build && !NameFits(*line, category)) {
        line->SetActive(false);
        Engine::Destroy(line);
        line = Engine::Instantiate(BigSideIndicatorPrefab, sideParent);
      }
      if (!NameFits(*line, category)) GiveTheNameTwoLines(*line);
      SetBackground(*line, colour);
      Engine::RectTransform& rect = Engine::RectTransform::On(*line);
      rect.pivot = {0.5f, 1};
      rect.SetAnchoredPosition({0, 0});
      DoubleWinIndicators[i] = line->GetComponent<Morvane_DoubleWinIndicator>();
    }
    PayCatIndexMap[category] = static_cast<int32_t>(i);
  }
  HideAllIndicators(true);
}

int Morvane_PaytableWinIndicatorController::IndexOf(R result) const {
  const auto found = PayCatIndexMap.find(result);
  return found != PayCatIndexMap.end() ? found->second : -1;
}

int Morvane_PaytableWinIndicatorController::MultipliedPay(R result, int hand) const {
  const ::Poker::DealingSystem* dealer = ::Poker::DealingSystem::GetInstance();
  const ::Poker::Hand* h = dealer != nullptr ? dealer->GetHand(hand) : nullptr;
  return OneHandPay(result) * (h != nullptr ? h->GetHandMultiplier() : 1);
}

void Morvane_PaytableWinIndicatorController::ShowHandZeroWinIndicator(R result, int amount) {
  const int index = IndexOf(result);
  if (index < 0) return;  // not a category of the standard list: it has no indicator
  SelectedSingleIndicator = GetSingleWinIndicator(index);
  if (SelectedSingleIndicator) SelectedSingleIndicator->Show(result, amount);
}

void Morvane_PaytableWinIndicatorController::DealEvaluationReceived(R result) {
  if (result != R::Nothing) ShowHandZeroWinIndicator(result, MultipliedPay(result, 0));
}

void Morvane_PaytableWinIndicatorController::EvaluationReceived(R result) {
  if (!TakeResultIndex(result)) return;
  result = CheatResults(result);
  if (result != R::Nothing) {
    const int amount = MultipliedPay(result, ResultIndex);
    if (ResultIndex == 0) ShowHandZeroWinIndicator(result, amount);
    CreateWinIndicator(result, amount);
  }
  ++ResultIndex;
}

Morvane_DoubleWinIndicator* Morvane_PaytableWinIndicatorController::LineToOpen(R result) const {
  const auto open = WinIndicatorDictionary.find(result);
  if (open != WinIndicatorDictionary.end() && open->second) return nullptr;
  const int index = IndexOf(result);
  return index >= 0 ? GetDoubleWinIndicator(index) : nullptr;
}

void Morvane_PaytableWinIndicatorController::Opened(R result, Morvane_DoubleWinIndicator& line, int winnings) {
  line.Show(result, winnings);
  WinIndicatorDictionary.insert_or_assign(result, Engine::Ref<Morvane_DoubleWinIndicator>(&line));
  WinIndicators.emplace_back(&line);
  ++IndicatorsDisplayed;
  // A line that starts a page shows its own page at once, whichever page the last round left turned.
  const size_t n = WinIndicators.size();
  if (LinePlaces.size() != n) return;
  const int page = LinePlaces[n - 1].page;
  if (page > 1 && LinePlaces[n - 2].page < page) {
    PageIndex = page;
    SetPage(PageIndex);
  }
}

int Morvane_PaytableWinIndicatorController::LinesPerColumn() const {
  const int columns = Columns() > 0 ? Columns() : 1;
  return (LinesPerPage() + columns - 1) / columns;
}

void Morvane_PaytableWinIndicatorController::PlaceOpenedLine(Morvane_DoubleWinIndicator& line) {
  // The places of a round's earlier lines (those of the round before are forgotten with its lines).
  LinePlaces.resize(WinIndicators.size());
  const float height = Engine::RectTransform::On(*line.gameObject()).sizeDelta.y;
  LinePlace place;
  if (!LinePlaces.empty()) {
    const LinePlace& last = LinePlaces.back();
    int inColumn = 0;
    for (const LinePlace& other : LinePlaces) inColumn += other.page == last.page && other.column == last.column ? 1 : 0;
    const Morvane_DoubleWinIndicator* above = WinIndicators.back().Get();
    const float aboveHeight = above != nullptr ? Engine::RectTransform::On(*above->gameObject()).sizeDelta.y : 0;
    const float top = last.top + aboveHeight + SideCatPadding;
    // A hair's slack: a column filled exactly to its room still holds its last line.
    const bool roomLeft = ColumnRoom <= 0 || top + height <= ColumnRoom + 0.01f;
    if (inColumn < LinesPerColumn() && roomLeft) {
      place = {last.page, last.column, top};
    } else if (last.column + 1 < Columns()) {
      place = {last.page, last.column + 1, 0};
    } else {
      place = {last.page + 1, 0, 0};
    }
  }
  LinePlaces.push_back(place);
  const float z = line.gameObject()->transform.localPosition.z;
  Engine::RectTransform::On(*line.gameObject()).SetAnchoredPosition({ColumnX(place.column), -place.top});
  line.gameObject()->transform.localPosition.z = z;
}

void Morvane_PaytableWinIndicatorController::CreateWinIndicator(R result, int winnings) {
  if (Morvane_DoubleWinIndicator* line = LineToOpen(result)) {
    PlaceOpenedLine(*line);
    Opened(result, *line, winnings);
  }
  const auto open = WinIndicatorDictionary.find(result);
  if (open == WinIndicatorDictionary.end() || !open->second) return;  // a result outside the standard list
  open->second->AddInstance(false);
  FlipPageTime = 0;  // the pages hold still while results keep arriving
}

void Morvane_PaytableWinIndicatorController::SetPage(int page) {
  CurrentPage = page;
  for (size_t k = 0; k < WinIndicators.size(); ++k) {
    Morvane_DoubleWinIndicator* line = WinIndicators[k].Get();
    if (line == nullptr) continue;
    if (k < LinePlaces.size() && LinePlaces[k].page == page) {
      line->Show(R::Nothing, 0);
    } else {
      line->Hide();
    }
  }
}

void Morvane_PaytableWinIndicatorController::Update() {
  const int pages = LinePlaces.size() == WinIndicators.size() ? Pages() : 0;
  if (pages <= 1) return;
  FlipPageTime += Engine::Time::deltaTime();
  if (FlipPageTime <= kPageSeconds) return;
  FlipPageTime = 0;
  ++PageIndex;
  if (PageIndex > pages) PageIndex = 1;
  SetPage(PageIndex);
}

}  // namespace Games::Poker::Morvane
