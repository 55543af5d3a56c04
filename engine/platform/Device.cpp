/*
 * Answers each question from an override when one is set, and otherwise from Linux itself:
 * sysconf, uname and small system files, with a fixed answer where those give nothing. The
 * platform name and the unique identifier have no override. A statics reset drops the overrides
 * together.
 */
#include "engine/platform/Device.h"

#include <sys/utsname.h>
#include <unistd.h>

#include "engine/core/Statics.h"
#include "engine/io/Files.h"
#include "engine/io/Guid.h"
#include "engine/io/Hash.h"
#include "engine/io/Prefs.h"

namespace Engine {

namespace {

struct Overrides {
  std::optional<int> memory;
  std::optional<std::string> model;
  std::optional<std::string> type;
  std::optional<std::string> operatingSystem;
  std::optional<NetworkReachability> reachability;
};

Overrides& O() {
  static Overrides overrides;
  return overrides;
}

const bool registered = Statics::Register([] { O() = Overrides{}; });

// A file that can't be read and a blank first line both give an empty string, so callers need a
// single check. Without a newline the whole text counts as the line; "X1 \r\n" gives "X1".
std::string FirstLine(const char* file) {
  auto text = Files::ReadText(file);
  if (!text) return {};
  std::string line = text->substr(0, text->find('\n'));
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
  return line;
}

}  // namespace

int Device::systemMemorySize() {
  if (O().memory) return *O().memory;
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  // sysconf gives -1 for a value it can't tell, so 0 here means unknown.
  if (pages <= 0 || pageSize <= 0) return 0;
  // Widened before multiplying, as the byte count can exceed a 32-bit long: 4194304 pages of 4096
  // bytes are 17179869184 bytes, or 16384 MB.
  return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

std::string Device::deviceModel() {
  if (O().model) return *O().model;
  std::string model = FirstLine("/sys/devices/virtual/dmi/id/product_name");
  return model.empty() ? "PC" : model;
}

std::string Device::deviceType() { return O().type.value_or("Desktop"); }

std::string Device::platformName() { return "LinuxPlayer"; }

std::string Device::operatingSystem() {
  if (O().operatingSystem) return *O().operatingSystem;
  utsname names{};
  if (uname(&names) != 0) return "Linux";
  return std::string(names.sysname) + " " + names.release + " " + names.machine;
}

std::string Device::deviceUniqueIdentifier() {
  const std::string machine = FirstLine("/etc/machine-id");
  if (!machine.empty()) return Hash::Sha1Hex("quendral:" + machine);
  constexpr std::string_view kKey = "device_unique_identifier";
  // The GUID is made once and saved at once, so that the next run finds the same one. It serves
  // only while the machine id is unreadable; if that appears later, the identifier changes.
  if (!Prefs::HasKey(kKey)) {
    Prefs::SetString(kKey, Guid::NewV4());
    Prefs::Save();
  }
  return Prefs::GetString(kKey);
}

// Nothing is probed: without an override the answer is the local network, even when the machine is
// offline.
NetworkReachability Device::internetReachability() {
  return O().reachability.value_or(NetworkReachability::ReachableViaLocalAreaNetwork);
}

void Device::SetSystemMemorySize(std::optional<int> megabytes) { O().memory = megabytes; }
void Device::SetDeviceType(std::optional<std::string> type) { O().type = std::move(type); }
void Device::SetDeviceModel(std::optional<std::string> model) { O().model = std::move(model); }
void Device::SetOperatingSystem(std::optional<std::string> description) {
  O().operatingSystem = std::move(description);
}
void Device::SetInternetReachability(std::optional<NetworkReachability> reachability) {
  O().reachability = reachability;
}

}  // namespace Engine
