#include "level/layout/decor_scatter.h"

#include "engine/render/tile_map.h"
#include "level/scenery/prefab_brush_palette.h"

namespace bk {
namespace {

using Cell = glm::ivec2;

/// How many cells beyond the rows the surround is dressed, and how far a shore is looked for.
constexpr int kReach = 8;
/// How far from the middle of its cell a thing may stand.
constexpr float kJitter = 0.25F;
/// Radians per cell of the waves that make groves.
constexpr float kGroveFrequency = 0.55F;

}  // namespace

DecorScatter::DecorScatter(const TileMap& ground, Entity& parent, int seed)
    : _ground(ground), _parent(parent), _random(seed), _grovePhase(_random.InsideUnitCircle() * 100.0F) {
  for (const Cell cell : ground.Grid().Cells()) {
    if (ground.Grid().IsWalkable(cell) && ground.Grid().At(cell) != Terrain::Ground) {
      KeepClear(Rect::Around(ground.CellCenter(cell), Vec2(1)));
    }
  }
}

void DecorScatter::Apply(const ScatterRule& rule) {
  const TileGrid& grid = _ground.Grid();
  for (const Cell cell : grid.Cells(rule.onLand ? 0 : kReach)) {
    if (grid.At(cell) != (rule.onLand ? Terrain::Ground : Terrain::Surround)) continue;
    // Each cell draws for itself, so that editing one corner of a level leaves the rest as it was.
    RandomStream random(RandomStream(_random).NextBits() + static_cast<std::uint64_t>(cell.y * 7919 + cell.x));
    const Vec2 point = _ground.CellCenter(cell) + random.InsideUnitCircle() * kJitter;
    if (random.Range(0, 1) >= rule.share * std::lerp(1.0F, 2 * Lushness(point), rule.clumping)) continue;

    const auto distance = static_cast<float>(ShoreDistance(cell));
    if (distance < rule.shoreDistance.x || distance > rule.shoreDistance.y || !HasRoom(point, rule)) continue;
    rule.palette->Paint(_parent, point, random);
    _taken.push_back(point);
  }
  _random.NextBits();
}

int DecorScatter::ShoreDistance(Cell cell) const {
  const TileGrid& grid = _ground.Grid();
  int nearest = kReach + 1;
  for (int y = -kReach; y <= kReach; ++y) {
    for (int x = -kReach; x <= kReach; ++x) {
      if (grid.IsWalkable(cell + Cell(x, y)) == grid.IsWalkable(cell)) continue;
      nearest = std::min(nearest, std::max(std::abs(x), std::abs(y)));
    }
  }
  return nearest;
}

float DecorScatter::Lushness(Vec2 point) const {
  const Vec2 wave = point * kGroveFrequency + _grovePhase;
  return Clamp01(0.5F + 0.5F * (std::sin(wave.x + std::sin(wave.y)) + std::cos(wave.y + std::sin(wave.x))));
}

bool DecorScatter::HasRoom(Vec2 point, const ScatterRule& rule) const {
  const Rect hidden = Rect::Around(point + Vec2(0, (rule.size.y - 1) / 2), rule.size);
  return std::ranges::none_of(_clearAreas, [&](const Rect& area) { return area.Overlaps(hidden); }) &&
         std::ranges::none_of(_taken, [&](Vec2 other) { return Distance(other, point) < rule.spacing; });
}

}  // namespace bk
