/*
 * Walks the hands of a pack once and sorts them into classes under the suit maps of a group. The
 * first hand met of a class is kept with the count of its distinct images, and all of those images
 * are marked by colex rank so that the walk passes over them later. The work is all done in the
 * constructor; afterwards the object is only read.
 */
#include "poker/trainer/returns/DealtHandClasses.h"

#include <algorithm>

#include "poker/trainer/engine/Colex.h"
#include "poker/trainer/engine/SortingNetwork.h"
#include "poker/trainer/engine/SubsetSums.h"

namespace Common::Stoplight {

// The maps must form a whole group, closed under composition with the identity among them. Only
// then do the classes split the pack's hands without overlap, so that the weights add up to
// Binomial(packSize, 5), the count a mean over the deals is divided by.
DealtHandClasses::DealtHandClasses(int packSize, std::span<const SuitSymmetry::SuitMap> group) : packSize_(packSize) {
  // One flag for each dealt hand, indexed by colex rank: 2,598,960 of them for 52 cards.
  std::vector<bool> seen(static_cast<size_t>(Colex::Binomial(packSize, 5)), false);
  int rank = 0;
  SubsetSums::ForEachHand(packSize, [&](const int* c) {
    // The rank must go up for skipped hands too, as it is the running number of the walk. The
    // flags are set by Colex::SortedFive, so this rests on ForEachHand visiting the hands in colex
    // order from rank 0.
    if (seen[static_cast<size_t>(rank++)]) return;
    // The images of the hand under the group are its class; the group holds the identity, so the hand is one.
    std::array<int, 24> images{};
    // The array holds 24 images, as many as four suits have permutations (4! = 24), so a group may
    // hold no more maps than that.
    size_t count = 0;
    for (const auto& map : group) {
      int mapped[5];
      for (int i = 0; i < 5; ++i) mapped[i] = SuitSymmetry::Apply(map, c[i]);
      // Changing suits can put the codes out of order, and SortedFive ranks ascending codes;
      // sorting makes the same five cards give one rank whatever map led to them.
      SortingNetwork::SortFive(mapped);
      images[count++] = Colex::SortedFive(mapped);
    }
    std::sort(images.begin(), images.begin() + static_cast<std::ptrdiff_t>(count));
    // Several maps can take a hand to the same image, and the weight must count hands, not maps.
    // With all 24 suit permutations a royal flush has 24 images but only 4 distinct ones, so its
    // weight is 4. The sort comes first because unique drops only neighbouring duplicates.
    const auto end = std::unique(images.begin(), images.begin() + static_cast<std::ptrdiff_t>(count));
    for (auto it = images.begin(); it != end; ++it) seen[static_cast<size_t>(*it)] = true;
    // No earlier hand marked this one, so c has the lowest rank of its class and can stand for it.
    classes_.push_back({{c[0], c[1], c[2], c[3], c[4]}, static_cast<int>(end - images.begin())});
  });
}

}  // namespace Common::Stoplight
