/*
 * Reads, checks and writes a paytable's prize asset. FromJson only makes sure that both lists are
 * present and hold ints; Validate then applies the rules of the wheel, so a parsed asset still has
 * to pass it before it is played.
 */
#include "poker/games/morvanewheel/MorvaneWheelWheelWeights.h"

#include <limits>
#include <numeric>
#include <set>

#include "engine/io/Json.h"

namespace Games::Poker::MorvaneWheel {

std::string MorvaneWheelWheelWeights::Validate() const {
  if (awardedWin.size() != static_cast<size_t>(kSegments) || winWeight.size() != static_cast<size_t>(kSegments)) {
    return "wants " + std::to_string(kSegments) + " prizes and weights, has " + std::to_string(awardedWin.size()) +
           " and " + std::to_string(winWeight.size());
  }
  // A set keeps equal values once, so it is smaller than the list as soon as two prizes match.
  if (std::set<int>(awardedWin.begin(), awardedWin.end()).size() != awardedWin.size()) return "a prize repeats";
  // Summed in long long, because eleven int weights can exceed an int before the limit below is
  // tested.
  long long total = 0;
  for (int weight : winWeight) {
    if (weight < 0) return "a weight below 0";
    total += weight;
  }
  if (total <= 0) return "the weights add up to nothing";
  if (total > std::numeric_limits<int>::max()) return "the weights add up to more than a draw can cover";
  return {};
}

// Sums in int, which is sure to hold the total only for weights that passed Validate.
int MorvaneWheelWheelWeights::TotalWeight() const { return std::accumulate(winWeight.begin(), winWeight.end(), 0); }

std::optional<MorvaneWheelWheelWeights> MorvaneWheelWheelWeights::FromJson(std::string_view text, std::string* error) {
  const auto fail = [error](std::string why) -> std::optional<MorvaneWheelWheelWeights> {
    // The reason is written only on failure; after a success the caller's string is unchanged.
    if (error != nullptr) *error = std::move(why);
    return std::nullopt;
  };
  const std::optional<Engine::JsonValue> parsed = Engine::Json::Parse(text);
  if (!parsed || !parsed->is_object()) return fail("not a JSON object");
  const Engine::JsonValue& json = *parsed;
  MorvaneWheelWheelWeights weights;
  for (auto [key, list] : {std::pair{"awardedWin", &weights.awardedWin}, std::pair{"winWeight", &weights.winWeight}}) {
    const auto found = json.find(key);
    if (found == json.end() || !found->is_array()) return fail(std::string("no list \"") + key + "\"");
    for (const Engine::JsonValue& entry : *found) {
      if (!entry.is_number_integer()) return fail(std::string("\"") + key + "\" holds a value that is no whole number");
      // The type was tested first, so an empty result here means a whole number that does not fit
      // an int, and the two cases get different messages.
      const std::optional<int> value = Engine::Json::Number<int>(entry);
      if (!value) return fail(std::string("\"") + key + "\" holds a value out of range");
      list->push_back(*value);
    }
  }
  return weights;
}

std::string MorvaneWheelWheelWeights::ToJson() const {
  return Engine::JsonValue{{"awardedWin", awardedWin}, {"winWeight", winWeight}}.dump() + "\n";
}

std::string MorvaneWheelWheelWeights::AddressOf(::Poker::GameFamily family) {
  return "games/morvanewheel/" + ::Poker::ToString(family) + ".json";
}

}  // namespace Games::Poker::MorvaneWheel
