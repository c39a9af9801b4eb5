#include "game/opponents/EnemyAim.h"

#include "platform/services/Random.h"

namespace swish {

namespace {
int DrawInt(int from, int to) { return Random::Range(from, to + 1); }  // both ends included
}  // namespace

float DrawVerticalFactor(bool duel, int level) {
  // The first draw's range, the values of it that aim, and the range of the whole-number factors
  // thrown otherwise.
  struct Odds {
    int firstTo, aimFrom, aimTo, otherFrom, otherTo;
  };
  Odds odds{};
  if (duel)
    odds = {2, 1, 1, 1, 3};
  else if (level >= 7)
    odds = {3, 0, 2, 0, 4};
  else if (level >= 4)
    odds = {1, 1, 1, 0, 4};
  else if (level >= 2)
    odds = {2, 1, 1, 0, 4};
  else
    odds = {6, 1, 1, 0, 4};
  const int draw = DrawInt(0, odds.firstTo);
  if (draw >= odds.aimFrom && draw <= odds.aimTo) return kAimedFactor;
  return static_cast<float>(DrawInt(odds.otherFrom, odds.otherTo));
}

}  // namespace swish
