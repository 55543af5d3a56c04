#pragma once
// DeviceLogRing: the app's log lines that a ticket may carry to the tracker, at most `capacity` of them (the
// oldest go first), each scrubbed before it is kept: a line that a tester attaches to a ticket leaves the device,
// so it must never hold a secret.
//
// Scrubbing (Scrub, also usable alone):
// - web addresses keep their scheme and host only: webhook addresses carry their channel's token in the path and
//   the app's own requests carry the player's id and token in the query;
// - the value after "Authorization", "Basic " and "Bearer " is removed, and so is the value of any key or field
//   named like token, password, secret, key, vkey, qvid or signature (key=value, key: value, "key":"value");
// - any text registered with Forget (the tracker password, its encoded credentials) is removed wherever it
//   appears.
// The removed parts read "[removed]".
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace Unfuddle {

class DeviceLogRing {
 public:
  static constexpr size_t kDefaultCapacity = 500;
  static constexpr const char* kRemoved = "[removed]";

  explicit DeviceLogRing(size_t capacity = kDefaultCapacity) : capacity_(capacity == 0 ? 1 : capacity) {}

  void Add(std::string_view line);
  void Clear() { lines_.clear(); }
  // Texts that must never be kept (empty texts are ignored). Lines kept earlier are scrubbed of it as well.
  void Forget(std::string_view secret);
  void ForgetAll() { secrets_.clear(); }

  const std::deque<std::string>& Lines() const { return lines_; }
  bool Empty() const { return lines_.empty(); }
  size_t Capacity() const { return capacity_; }

  std::string Scrub(std::string_view line) const;

 private:
  size_t capacity_;
  std::deque<std::string> lines_;
  std::vector<std::string> secrets_;
};

}  // namespace Unfuddle
