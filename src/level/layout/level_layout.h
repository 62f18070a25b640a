#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "level/layout/bridge_kit.h"
#include "level/layout/decor_scatter.h"
#include "level/layout/level_map.h"
#include "level/layout/night_plan.h"
#include "level/layout/spot_name.h"

namespace bk {

class BuildSpot;
class LevelOutlineCreator;
class TileMap;

/// Raises a level from its file as the scene is created: ground, shores, bridges, spots, spawn circles, decor and the
/// wave table. The middle of the rows lies at the world's origin.
class LevelLayout final : public Component {
 public:
  const LevelMap::Legend& GetLegend() const { return _legend; }
  const LevelMap& Map() const { return _rows; }
  const std::vector<NightPlan>& Nights() const { return _nights; }
  /// Where a mark of the map stands in the world; known before the level is created.
  Vec2 PlaceOf(const LevelMap::Mark& mark) const { return Corner() + mark.position; }
  /// Once the level is created.
  BuildSpot& Spot(SpotName name) const { return *_spots.at(name.MarkIndex()); }

 private:
  int CreationOrder() const override;
  void OnCreate() override;

  /// The lower left corner of the rows.
  Vec2 Corner() const { return -Vec2(_rows.Grid().Size() / 2); }
  void LayGround();
  Entity& Place(const LevelMap::Mark& mark, Vec2 position);

  Ref<TileMap> _ground;
  /// Its layer is the one that the shores are solid on.
  Ref<Entity> _shore;
  Ref<Entity> _decor;
  Ref<LevelOutlineCreator> _outline;
  BridgeKit _bridges;
  /// By name, so that a land or a level can change one rule.
  std::map<std::string, ScatterRule> _scatter;
  int _seed = 0;
  // Each of these three is read by way of the one before.
  LevelMap::Legend _legend;
  LevelMap _rows;
  std::vector<NightPlan> _nights;

  /// One for each of the map's marks; none for a mark that is no build spot.
  std::vector<Ref<BuildSpot>> _spots;

  AUTHORED(LevelLayout, Component, _ground, _shore, _decor, _outline, _bridges, _scatter, _seed, _legend, _rows,
           _nights)
};

}  // namespace bk
