#pragma once
// What a kill leaves of the stored settings, through the store's own layer: every change since the last Save is
// dropped and the store is read again from the disk, as the next run of the app would read it. The scene goes on
// untouched (no destroy step runs), so a test asks the store what a crash at this moment would have kept. The
// saves already handed to the file worker land first (each takes it well under a frame): a kill that would lose
// one of them is one in the middle of its commit, which the store's own tests kill.
//
// StoredOnDisk reads the same without touching the running store: every key the disk holds once the saves handed
// so far have landed, with its value as text, for a test that compares what a kill at two moments would have left
// without knowing which keys a game uses. StoredOnDiskNow reads the disk as it stands, saves under way or not: what
// a kill this instant leaves, for a test of what must reach the disk before something else happens.
#include <map>
#include <string>

#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"

namespace Engine::Testing {

inline void KillAndReadStoreBack() {
  // The same folder under a new generation: the store reopens from the disk on its next use, which is now.
  Paths::SetDataFolder(Paths::DataFolder());
  (void)Prefs::HasKey("");
}

// Key to value text (integers and floats as SQLite writes them); empty when nothing was ever saved.
std::map<std::string, std::string> StoredOnDisk();
std::map<std::string, std::string> StoredOnDiskNow();

}  // namespace Engine::Testing
