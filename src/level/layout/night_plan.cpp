/*
 * Turns one line of a level's wave table into groups of enemy batches, then answers questions
 * about them and builds the `Wave` that sends them. Each entry's key gives a spawn circle and a
 * delay, and its value gives batches split at "+". Both go through `ReadSeconds` for their
 * timings, and bad text ends in `Fail`, on whose not returning the parsing relies.
 */
#include "level/layout/night_plan.h"

#include <fmt/format.h>

#include <cctype>
#include <sstream>

#include "combat/enemies/enemy_unit_data.h"
#include "engine/content/binder.h"
#include "engine/content/content.h"
#include "engine/scene/layers.h"
#include "level/layout/level_layout.h"

namespace bk {
namespace {

/// Reads the rest of a phrase: pairs such as "after 4", each into the number that its word names.
void ReadSeconds(std::istream& words, const std::map<std::string, float*>& numbers, const Node& source) {
  // Pairs may come in either order or be left out, in which case the caller's default stays. Zero
  // is accepted, a negative number is not.
  for (std::string word; words >> word;) {
    const auto number = numbers.find(word);
    if (number == numbers.end()) source.Fail(fmt::format("unexpected \"{}\"", word));
    if (!(words >> *number->second) || *number->second < 0) source.Fail(fmt::format("\"{}\" needs seconds", word));
  }
}

UnitBatch ReadBatch(const std::string& phrase, const Node& source) {
  std::istringstream words(phrase);
  int amount = 1;
  // The amount is read only if a digit comes first, since a failed read would spoil the stream for
  // the name. "3 runner" gives 3, " brute after 4" keeps 1 and starts after 4 seconds.
  if (std::isdigit((words >> std::ws).peek()) != 0) words >> amount;
  std::string kind;
  if (!(words >> kind) || amount < 1) source.Fail(fmt::format("\"{}\" names no enemies", phrase));

  float startDelay = 0;
  float spawnRate = UnitBatch().SpawnRate();
  ReadSeconds(words, {{"after", &startDelay}, {"every", &spawnRate}}, source);
  Asset& data = Content::Instance().GetAsset("enemies/" + kind, EnemyUnitData::StaticType(), source);
  return {startDelay, static_cast<EnemyUnitData&>(data), amount, spawnRate};
}

}  // namespace

NightPlan NightPlan::FromContent(const Node& node, Binder& binder) {
  const LevelMap& map = binder.Holder()->Get<LevelLayout>().Map();
  NightPlan night;
  for (const auto& [origin, batches] : node.Entries()) {
    Group& group = night._groups.emplace_back();
    std::istringstream words(origin.Text());
    // Takes a single character, so "E2 after 10" fails on the leftover "2". An empty key leaves
    // the blank, which is no spawn circle.
    words >> group.spawnCircle;
    if (!LevelMap::IsSpawnCircle(group.spawnCircle) || !map.HasMark(group.spawnCircle)) {
      origin.Fail(fmt::format("the rows above have no spawn circle \"{}\"", group.spawnCircle));
    }
    ReadSeconds(words, {{"after", &group.startDelay}}, origin);

    std::istringstream phrases(batches.Text());
    for (std::string phrase; std::getline(phrases, phrase, '+');) group.batches.push_back(ReadBatch(phrase, batches));
  }
  if (night._groups.empty()) node.Fail("a night without enemies can't be won");
  return night;
}

bool NightPlan::Sends(const EnemyUnitData& kind) const {
  // Compares addresses: another asset with equal values is a different kind.
  const auto isOfKind = [&kind](const UnitBatch& batch) { return &batch.GetEnemyUnitData() == &kind; };
  return std::ranges::any_of(_groups, [&](const Group& group) { return std::ranges::any_of(group.batches, isOfKind); });
}

bool NightPlan::SendsWalkersFrom(char spawnCircle) const {
  const auto walks = [](const UnitBatch& batch) {
    return !LayerMask::Named("FlyingEnemy").Contains(batch.GetEnemyUnitData().Prefab().Root().Layer());
  };
  return std::ranges::any_of(_groups, [&](const Group& group) {
    return group.spawnCircle == spawnCircle && std::ranges::any_of(group.batches, walks);
  });
}

Wave NightPlan::MakeWave(const std::map<char, SubWaveSpawnPoint*>& spawnPoints) const {
  Wave wave;
  for (const Group& group : _groups) {
    // `at` throws if the map lacks a circle that the plan uses.
    SubWaveSpawnPoint& spawnPoint = *spawnPoints.at(group.spawnCircle);
    wave.SubWaves().push_back(std::make_shared<SubWave>(spawnPoint, group.startDelay, group.batches));
  }
  return wave;
}

}  // namespace bk
