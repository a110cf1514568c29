#include "core/letter_tile.h"

#include <algorithm>

namespace vazhebaf {
namespace {

constexpr Point ringCentre{206, 662};
constexpr double ringRadius = 112;

/// Whether going round the ring, from any tile and either way, spells a longest target.
bool givesAway(const std::string& order, const LevelRecord& record) {
  const std::string forward = order + order;
  const std::string backward(forward.rbegin(), forward.rend());
  std::size_t longest = 0;
  for (const Target& target : record.targets) longest = std::max(longest, target.word.size());
  return std::any_of(record.targets.begin(), record.targets.end(), [&](const Target& target) {
    return target.word.size() == longest &&
           (forward.find(target.word) != std::string::npos || backward.find(target.word) != std::string::npos);
  });
}

std::string mixedOrder(const LevelRecord& record) {
  if (record.letters.size() == 2) return record.letters;  // the game's first stroke runs the way Persian is written
  // With three tiles every order gives every word away, hence the limit.
  constexpr int mostTries = 100;
  Random random(record.number);
  std::string order = record.letters;
  for (int tries = 0; tries == 0 || (tries < mostTries && givesAway(order, record)); ++tries) {
    for (int i = static_cast<int>(order.size()) - 1; i > 0; --i) std::swap(order[i], order[random.whole(0, i)]);
  }
  return order;
}

}  // namespace

std::vector<TilePlace> tileRing(const LevelRecord& record) {
  const std::string order = mixedOrder(record);
  const double firstAngle = order.size() == 2 ? 90 : 0;  // two tiles stand side by side; more start at the top
  std::vector<TilePlace> places;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const double angle = radians(firstAngle + 360.0 * static_cast<double>(i) / static_cast<double>(order.size()));
    const Point offset{std::round(ringRadius * std::sin(angle)), -std::round(ringRadius * std::cos(angle))};
    places.push_back({order[i], ringCentre + offset - Point{LetterTile::radius, LetterTile::radius}});
  }
  return places;
}

}  // namespace vazhebaf
