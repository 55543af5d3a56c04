#include "poker/games/halvory100/Halvory100WinIndicatorController.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/EvalManagerBehaviour.h"

namespace Games::Poker::MorvaneHalvory {

namespace {
using R = ::Poker::HandResultType;
using Games::Poker::Morvane::Morvane_DoubleWinIndicator;
using Games::Poker::Morvane::Morvane_SingleWinIndicator;

// "#rrggbb" as a colour; false for any other text.
bool ParseColour(const std::string& text, Engine::Color& colour) {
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

void SetBackground(Engine::GameObject& object, Engine::Color colour) {
  if (auto* image = object.GetComponent<Engine::Image>()) image->color = colour;
}
}  // namespace

const std::map<R, std::string>& Halvory100WinIndicatorController::WinColorMap() {
  static const std::map<R, std::string> colours = {
      {R::JacksOrBetter, "#fc9999"},        {R::KingsOrBetter, "#fc9999"},      {R::TwoPair, "#cf0099"},
      {R::ThreeOfAKind, "#42ef42"},         {R::FourOfAKind, "#9a00bd"},        {R::FourOfAKind_234, "#00ad00"},
      {R::FourOfAKind_234Kicker, "#9c00bd"}, {R::FourOfAKind_5ThruK, "#9c00bd"}, {R::FourOfAKind_Aces, "#0000ff"},
      {R::FourOfAKind_AceKicker, "#9a00bd"}, {R::Straight, "#00ffff"},        {R::StraightFlush, "#ff8a3d"},
      {R::FourW, "#cf0099"},                {R::FourTwoPlusAce, "#cf0099"},     {R::FiveK, "#00aa00"},
      {R::FiveOfAKind_Aces, "#00aa00"},     {R::FiveOfAKind_3Thru5, "#00ffff"}, {R::FiveOfAKind_6ThruK, "#c6c6c6"},
      {R::Flush, "#ff3186"},                {R::FullHouse, "#c6c6c6"},          {R::RoyalFlush_Wild, "#fada63"},
      {R::RoyalFlush_NoWild, "#3bc6f9"},    {R::RoyalFlush, "#ffc600"},
  };
  return colours;
}

Engine::Color Halvory100WinIndicatorController::GetWinColor(R result) {
  Engine::Color colour = Engine::Color::white();
  const auto found = WinColorMap().find(result);
  if (found == WinColorMap().end() || !ParseColour(found->second, colour)) {
    Engine::Log::Error("(Halvory100_WinIndicator) No Color for: ", ::Poker::ToString(result));
    return Engine::Color::white();
  }
  return colour;
}

bool Halvory100WinIndicatorController::IsBigPayCat(const ::Poker::PaytableValue& value) {
  return ::Poker::EvalManagerBehaviour::GetHandName(value.eval).size() > kBigNameLength;
}

void Halvory100WinIndicatorController::OnPaytableSet(::Poker::Paytable* p) {
  BuildWinIndicators(p);
  paytable = p;
}

void Halvory100WinIndicatorController::DestroyWinIndicators() {
  for (const auto& single : SingleWinIndicators) {
    if (single) Engine::Destroy(single->gameObject());
  }
  for (const auto& line : DoubleWinIndicators) {
    if (line) Engine::Destroy(line->gameObject());
  }
}

void Halvory100WinIndicatorController::BuildWinIndicators(::Poker::Paytable* p) {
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
    const Engine::Color colour = GetWinColor(category);
    if (HandIndicatorPrefab.build) {
      Engine::GameObject* single = Engine::Instantiate(HandIndicatorPrefab, handParent);
      SetBackground(*single, colour);
      SingleWinIndicators[i] = single->GetComponent<Morvane_SingleWinIndicator>();
    }
    const Engine::Prefab& template_ = IsBigPayCat(values[i]) ? BigSideIndicatorPrefab : SmallSideIndicatorPrefab;
    if (template_.build) {
      Engine::GameObject* line = Engine::Instantiate(template_, sideParent);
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

int Halvory100WinIndicatorController::IndexOf(R result) const {
  const auto found = PayCatIndexMap.find(result);
  return found != PayCatIndexMap.end() ? found->second : -1;
}

int Halvory100WinIndicatorController::MultipliedPay(R result, int hand) const {
  const ::Poker::DealingSystem* dealer = ::Poker::DealingSystem::GetInstance();
  const ::Poker::Hand* h = dealer != nullptr ? dealer->GetHand(hand) : nullptr;
  return OneHandPay(result) * (h != nullptr ? h->GetHandMultiplier() : 1);
}

void Halvory100WinIndicatorController::ShowHandZeroWinIndicator(R result, int amount) {
  const int index = IndexOf(result);
  if (index < 0) return;  // not a category of the standard list: it has no indicator
  SelectedSingleIndicator = GetSingleWinIndicator(index);
  if (SelectedSingleIndicator) SelectedSingleIndicator->Show(result, amount);
}

void Halvory100WinIndicatorController::DealEvaluationReceived(R result) {
  if (result != R::Nothing) ShowHandZeroWinIndicator(result, MultipliedPay(result, 0));
}

void Halvory100WinIndicatorController::EvaluationReceived(R result) {
  if (!TakeResultIndex(result)) return;
  result = CheatResults(result);
  if (result != R::Nothing) {
    const int amount = MultipliedPay(result, ResultIndex);
    if (ResultIndex == 0) ShowHandZeroWinIndicator(result, amount);
    CreateWinIndicator(result, amount);
  }
  ++ResultIndex;
}

void Halvory100WinIndicatorController::CreateWinIndicator(R result, int winnings) {
  auto open = WinIndicatorDictionary.find(result);
  if (open == WinIndicatorDictionary.end() || !open->second) {
    const int index = IndexOf(result);
    Morvane_DoubleWinIndicator* line = index >= 0 ? GetDoubleWinIndicator(index) : nullptr;
    if (line == nullptr) return;  // a result outside the standard list opens nothing
    const int lines = static_cast<int>(WinIndicators.size());
    const int onPage = MaxSideCatsPerPage > 0 ? lines % MaxSideCatsPerPage : 0;
    float y = 0;
    for (int k = lines - onPage; k < lines; ++k) {
      if (const Morvane_DoubleWinIndicator* above = WinIndicators[static_cast<size_t>(k)].Get()) {
        y -= Engine::RectTransform::On(*above->gameObject()).sizeDelta.y + SideCatPadding;
      }
    }
    line->Show(result, winnings);
    Engine::RectTransform::On(*line->gameObject()).SetAnchoredPosition({0, y});
    open = WinIndicatorDictionary.insert_or_assign(result, Engine::Ref<Morvane_DoubleWinIndicator>(line)).first;
    WinIndicators.emplace_back(line);
    ++IndicatorsDisplayed;
    // A line that starts a page shows its own page at once, whichever page the last round left turned.
    if (IndicatorsDisplayed > MaxSideCatsPerPage && MaxSideCatsPerPage > 0 && IndicatorsDisplayed % MaxSideCatsPerPage == 1) {
      PageIndex = (IndicatorsDisplayed - 1) / kLinesPerPage + 1;
      SetPage(PageIndex);
    }
  }
  open->second->AddInstance(false);
  FlipPageTime = 0;  // the pages hold still while results keep arriving
}

void Halvory100WinIndicatorController::SetPage(int page) {
  CurrentPage = page;
  for (size_t k = 0; k < WinIndicators.size(); ++k) {
    Morvane_DoubleWinIndicator* line = WinIndicators[k].Get();
    if (line == nullptr) continue;
    const int index = static_cast<int>(k);
    if (index >= kLinesPerPage * page - kLinesPerPage && index < kLinesPerPage * page) {
      line->Show(R::Nothing, 0);
    } else {
      line->Hide();
    }
  }
}

void Halvory100WinIndicatorController::Update() {
  if (WinIndicators.size() < 4) return;
  FlipPageTime += Engine::Time::deltaTime();
  if (FlipPageTime <= kPageSeconds) return;
  FlipPageTime = 0;
  ++PageIndex;
  const int pages = (IndicatorsDisplayed + kLinesPerPage - 1) / kLinesPerPage;
  if (PageIndex > pages) PageIndex = 1;
  SetPage(PageIndex);
}

}  // namespace Games::Poker::MorvaneHalvory
