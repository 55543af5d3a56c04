/*
 * Loads an XML pay table, keeps the parsed tree and answers lookups by bet and mark count straight
 * from it. Start fetches the asset asynchronously and passes its text to SetPayTableText, which
 * swaps the tree in and has LogSkipped report unusable elements. The report and GetPayTable both
 * judge entries with EntryOf, so what is logged as left out is also what a lookup omits. The
 * counter loads_ ties a finished load to the latest request, so an older one cannot overwrite
 * newer text.
 */
#include "poker/games/glendorkeno/KenoConfig.h"

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/io/Addressables.h"
#include "engine/io/TextAsset.h"

namespace Poker::GlendorKeno {

namespace {

// An absent attribute and one that ParseInt rejects both come back empty, so callers treat them
// alike.
std::optional<int> ValueOf(const pugi::xml_node& node) {
  const pugi::xml_attribute value = node.attribute("value");
  if (!value) return std::nullopt;
  return PayTableEntry::ParseInt(value.value());
}

// The first child `name` whose value is `value`.
pugi::xml_node FirstWithValue(const pugi::xml_node& parent, const char* name, int value) {
  for (pugi::xml_node child : parent.children(name)) {
    // An empty optional equals no int, so a child without a usable value is passed over.
    if (ValueOf(child) == value) return child;
  }
  return {};
}

// The entry an `entry` element makes under a mark count, or none when it breaks the rules above.
std::optional<PayTableEntry> EntryOf(const pugi::xml_node& entry, int marks) {
  const pugi::xml_attribute hits = entry.attribute("hits"), pay = entry.attribute("pay"), multiply = entry.attribute("multiply");
  if (!hits || !pay || !multiply) return std::nullopt;
  std::optional<PayTableEntry> parsed = PayTableEntry::Parse(hits.value(), pay.value(), multiply.value());
  // Parse must succeed before the ranges are read. Under 2 marks, hits 0 to 2 are accepted and
  // hits 3 drops the entry; a pay of 0 is fine, a multiplier of 0 is not.
  if (!parsed || parsed->hits < 0 || parsed->hits > marks || parsed->pays < 0 || parsed->multiply < 1) return std::nullopt;
  return parsed;
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// xml_document, and unique_ptr needs the full type to delete it.
KenoConfig::KenoConfig() = default;
KenoConfig::~KenoConfig() = default;

void KenoConfig::Start() {
  if (xmlPayTable.empty()) return;
  auto handle = Engine::Addressables::LoadAssetAsync<Engine::TextAsset>(xmlPayTable);
  // The callback can run after this object is gone, so it holds a Ref and checks it rather than
  // capturing this.
  Engine::Ref<KenoConfig> self(this);
  const std::string address = xmlPayTable;
  const int load = ++loads_;
  handle.OnCompleted([self, address, load](const auto& done) {
    KenoConfig* config = self.Get();
    // The number taken at the start must still be the current one. If load 1 is under way and
    // SetPayTableText runs, loads_ becomes 2 and the late result is dropped.
    if (config == nullptr || load != config->loads_) return;
    auto asset = done.Result();
    if (!done.succeeded() || !asset) {
      Engine::Log::Warning("KenoConfig: could not load ", Engine::Log::Quote(address), "; no keno pays");
      return;
    }
    if (!config->SetPayTableText(asset->text())) {
      Engine::Log::Warning("KenoConfig: ", Engine::Log::Quote(address), " is no XML document; no keno pays");
    }
  });
}

bool KenoConfig::SetPayTableText(const std::string& text) {
  ++loads_;  // a load still under way no longer counts
  auto document = std::make_unique<pugi::xml_document>();
  const pugi::xml_parse_result parsed = document->load_buffer(text.data(), text.size());
  skipped_ = 0;
  if (!parsed) {
    Engine::Log::Warning("KenoConfig: the pay table does not parse: ", parsed.description(), " at offset ", parsed.offset);
    // A failed parse also discards the previous table, so old pays do not linger behind a false
    // result.
    _xmlNode.reset();
    return false;
  }
  _xmlNode = std::move(document);
  LogSkipped();
  return true;
}

bool KenoConfig::HasPayTable() const { return _xmlNode != nullptr && _xmlNode->child("keno"); }

void KenoConfig::LogSkipped() {
  const pugi::xml_node keno = _xmlNode->child("keno");
  if (!keno) {
    Engine::Log::Warning("KenoConfig: the pay table has no keno element");
    return;
  }
  // The report visits each bet and mark of the keno element, including repeats of a value that a
  // lookup would not reach, so skipped_ can count entries there too.
  for (pugi::xml_node bet : keno.children("bet")) {
    const std::optional<int> betValue = ValueOf(bet);
    if (!betValue) {
      Engine::Log::Warning("KenoConfig: a bet without a number is left out");
      continue;
    }
    for (pugi::xml_node mark : bet.children("mark")) {
      const std::optional<int> marks = ValueOf(mark);
      if (!marks) {
        Engine::Log::Warning("KenoConfig: a mark without a number under bet ", *betValue, " is left out");
        continue;
      }
      int line = 0;
      for (pugi::xml_node entry : mark.children("entry")) {
        if (!EntryOf(entry, *marks)) {
          ++skipped_;
          Engine::Log::Warning("KenoConfig: entry ", line, " of bet ", *betValue, " mark ", *marks,
                               " is left out (an attribute missing or out of range)");
        }
        // Skipped entries advance the number as well, so the logged position is the 0-based place
        // in the document.
        ++line;
      }
    }
  }
}

std::optional<std::vector<PayTableEntry>> KenoConfig::GetPayTable(int bet, int marked) const {
  if (_xmlNode == nullptr) return std::nullopt;
  const pugi::xml_node keno = _xmlNode->child("keno");
  if (!keno) return std::nullopt;
  const pugi::xml_node betNode = FirstWithValue(keno, "bet", bet);
  if (!betNode) return std::nullopt;
  const pugi::xml_node markNode = FirstWithValue(betNode, "mark", marked);
  if (!markNode) return std::nullopt;
  std::vector<PayTableEntry> entries;
  for (pugi::xml_node entry : markNode.children("entry")) {
    if (std::optional<PayTableEntry> line = EntryOf(entry, marked)) entries.push_back(*line);
  }
  // The list can be empty if the mark exists but has no usable entry; that differs from none,
  // which means no table, bet or mark matched.
  return entries;
}

}  // namespace Poker::GlendorKeno
