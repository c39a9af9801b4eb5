/*
 * Collects one step's sightings, groups them by pair and compares the pairs with those of the step
 * before. BeginStep must run before the step's first Observe, or old sightings would count again;
 * EndStep then carries the present pairs over.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>

#include "platform/physics/Collider.h"

namespace swish {

void ContactTracker::Observe(Collider& a, Collider& b, bool overlapping, float fraction) {
  // Ordering by serial gives a pair the same key whichever way round it was reported.
  Collider* first = a.serial() < b.serial() ? &a : &b;
  Collider* second = first == &a ? &b : &a;
  seen_.push_back({{first->serial(), second->serial()}, {first, second, fraction}, overlapping});
}

std::vector<ContactEntry> ContactTracker::EndStep() {
  std::vector<ContactEntry> entries;
  if (seen_.empty() && present_.empty()) return entries;  // most steps of a quiet scene
  std::sort(seen_.begin(), seen_.end(),
            [](const Sighting& x, const Sighting& y) { return x.key < y.key; });
  std::vector<Key>& present = nextPresent_;
  present.clear();
  for (std::size_t i = 0; i < seen_.size();) {
    // All sightings of one pair: it is present if any overlaps or it was present before.
    const Key key = seen_[i].key;
    bool overlapping = false;
    float fraction = 1.0f;
    ContactEntry entry = seen_[i].entry;
    for (; i < seen_.size() && seen_[i].key == key; ++i) {
      // Overlapping sightings at 0.7 and 0.3 start the entry at 0.3; one that is merely close has
      // no say in the fraction.
      if (!seen_[i].overlapping) continue;
      overlapping = true;
      fraction = std::min(fraction, seen_[i].entry.fraction);
    }
    const bool before = std::binary_search(present_.begin(), present_.end(), key);
    if (!overlapping && !before) continue;
    // Keys arrive here in sorted order, which the next step's binary search relies on.
    present.push_back(key);
    if (before) continue;
    entry.fraction = fraction;
    entries.push_back(entry);
  }
  present_.swap(present);
  if (entries.size() > 1)
    std::stable_sort(
        entries.begin(), entries.end(),
        [](const ContactEntry& x, const ContactEntry& y) { return x.fraction < y.fraction; });
  return entries;
}

}  // namespace swish
