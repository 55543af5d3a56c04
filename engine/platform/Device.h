#pragma once
// Facts about the device: system memory, model and kind, a stable identifier, and internet reachability.
// Each reads the machine (the memory from the OS, the model from the firmware tables) unless a test has set it.
//
// The unique identifier is derived from the machine id, hashed with this app's name so that it can't be matched
// with other apps' identifiers; without a machine id it is a random GUID kept in the stored settings.
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

class Device {
 public:
  // Megabytes of physical memory.
  static int systemMemorySize();
  static std::string deviceModel();
  // The engine's name for the kind of device: "Desktop" here ("Handheld" on a phone, or when the desktop app
  // runs as one: SetDeviceType).
  static constexpr const char* kHandheld = "Handheld";
  static std::string deviceType();
  static bool IsHandheld() { return deviceType() == kHandheld; }
  static std::string deviceUniqueIdentifier();
  // The engine's name for the running platform ("LinuxPlayer" here, "Android" on a phone).
  static std::string platformName();
  // The operating system as the kernel describes itself ("Linux 6.1.0-18-amd64 x86_64").
  static std::string operatingSystem();
  static NetworkReachability internetReachability();

  // Overrides, for tests (and the desktop app run as a phone); nullopt returns to what the machine says.
  static void SetSystemMemorySize(std::optional<int> megabytes);
  static void SetDeviceModel(std::optional<std::string> model);
  static void SetDeviceType(std::optional<std::string> type);
  static void SetOperatingSystem(std::optional<std::string> description);
  static void SetInternetReachability(std::optional<NetworkReachability> reachability);
};

}  // namespace Engine
