/*
 * Thins the latest marks to a list of spaced points and strokes it twice, first wide and faint,
 * then narrower on top.
 */
#include "core/objDot.h"

#include "core/style.h"

namespace vazhebaf {

void drawTrail(const Game& game, Canvas& canvas) {
  constexpr std::size_t mostDots = 600;
  constexpr double leastStep = 3;

  const Instances& dots = game.world().marks;
  if (dots.empty()) return;
  std::vector<Point> points;
  // With 700 marks the loop starts at 100; with 600 or fewer it starts at 0, so the unsigned
  // subtraction cannot wrap.
  for (std::size_t i = dots.size() - std::min(dots.size(), mostDots); i < dots.size(); ++i) {
    const Point at = dots[i]->position();
    if (points.empty() || distance(at, points.back()) >= leastStep) points.push_back(at);
  }
  canvas.draw(Layer::Under, Stroke{points, 20, saffron, 0.28});
  canvas.draw(Layer::Under, Stroke{std::move(points), 11, saffron});
}

}  // namespace vazhebaf
