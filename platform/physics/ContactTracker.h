#pragma once
// ContactTracker: turns the contacts seen in each physics step into entries, once per contact
// start. A pair of colliders is present in a step if their shapes overlap, or if they were
// present in the step before and are still within Bullet's contact distance (so a resting or
// rolling contact does not flicker into new entries).
#include <cstdint>
#include <vector>

namespace swish {

class Collider;

struct ContactEntry {
  Collider* a;  // the one created first
  Collider* b;
  float fraction;  // when in the step it began, 0..1
};

class ContactTracker {
 public:
  void BeginStep() { seen_.clear(); }
  // A contact between two colliders seen in this step; `overlapping` if the shapes touch or
  // intersect, `fraction` when in the step it was found.
  void Observe(Collider& a, Collider& b, bool overlapping, float fraction);
  // The pairs present now and not in the step before, in the order they began (ties by
  // creation order); the present pairs become the step before.
  std::vector<ContactEntry> EndStep();

 private:
  struct Key {
    std::uint64_t first, second;
    auto operator<=>(const Key&) const = default;
  };
  struct Sighting {
    Key key;
    ContactEntry entry;
    bool overlapping;
  };
  std::vector<Sighting> seen_;
  std::vector<Key> present_;      // sorted
  std::vector<Key> nextPresent_;  // the next step's, built in the storage of the one before
};

}  // namespace swish
