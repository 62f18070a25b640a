#include "core/save/save_json.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/log.h"

namespace bk {
namespace {

using Json = nlohmann::json;

// Each record's keys, in the order that they are written. Reader and writer both go by these.

template <class Record, class Value>
struct Key {
  const char* name;
  Value Record::*member;
};
template <class Record, class Value>
Key(const char*, Value Record::*) -> Key<Record, Value>;

template <class Record>
constexpr std::nullptr_t kKeys = nullptr;

template <>
constexpr auto kKeys<LevelSaveData> = std::make_tuple(Key{"CompletedBloodTrials",
                                                          &LevelSaveData::completedBloodTrials});
template <>
constexpr auto kKeys<ChapterSaveData> = std::make_tuple(Key{"Levels", &ChapterSaveData::levels});
template <>
constexpr auto kKeys<GearSaveData> = std::tuple{
    Key{"GearDataName", &GearSaveData::gearDataName},
    Key{"GearDataIndex", &GearSaveData::gearDataIndex},
    Key{"IsEquipped", &GearSaveData::isEquipped},
    Key{"CurrentTier", &GearSaveData::currentTier},
};
template <>
constexpr auto kKeys<CurrencySaveData> = std::tuple{
    Key{"Name", &CurrencySaveData::name},
    Key{"Amount", &CurrencySaveData::amount},
};
template <>
constexpr auto kKeys<TownUpgradeSaveData> = std::tuple{
    Key{"Name", &TownUpgradeSaveData::name},
    Key{"CurrentLevel", &TownUpgradeSaveData::currentLevel},
};
template <>
constexpr auto kKeys<ClaimSaveData> = std::tuple{
    Key{"IsClaimed", &ClaimSaveData::isClaimed},
    Key{"AdWatched", &ClaimSaveData::adWatched},
    Key{"LastClaimTime", &ClaimSaveData::lastClaimTime},
};
template <>
constexpr auto kKeys<LootBoxSaveData> = std::tuple_cat(kKeys<ClaimSaveData>,
                                                       std::make_tuple(Key{"OpensLeftUntilPityDrop",
                                                                           &LootBoxSaveData::opensLeftUntilPityDrop}));
template <>
constexpr auto kKeys<PlayerTrainingStatSaveData> = std::make_tuple(Key{"Level", &PlayerTrainingStatSaveData::level});
template <>
constexpr auto kKeys<GoldRushSaveData> = std::tuple{
    Key{"LevelReachedIndex", &GoldRushSaveData::levelReachedIndex},
    Key{"IsPlayed", &GoldRushSaveData::isPlayed},
    Key{"LastPlayTime", &GoldRushSaveData::lastPlayTime},
};
template <>
constexpr auto kKeys<SaveData> = std::tuple{
    Key{"TotalPlaytime", &SaveData::totalPlaytime},
    Key{"ChapterReachedIndex", &SaveData::chapterReachedIndex},
    Key{"LevelReachedIndex", &SaveData::levelReachedIndex},
    Key{"LevelReachedHighestWaveCompleted", &SaveData::levelReachedHighestWaveCompleted},
    Key{"Chapters", &SaveData::chapters},
    Key{"OwnedGear", &SaveData::ownedGear},
    Key{"Currencies", &SaveData::currencies},
    Key{"TownUpgrades", &SaveData::townUpgrades},
    Key{"LootBoxes", &SaveData::lootBoxes},
    Key{"TimedFreeCurrencies", &SaveData::timedFreeCurrencies},
    Key{"PlayerTrainingHealth", &SaveData::playerTrainingHealth},
    Key{"PlayerTrainingMeleeDamage", &SaveData::playerTrainingMeleeDamage},
    Key{"PlayerTrainingRangedDamage", &SaveData::playerTrainingRangedDamage},
    Key{"GoldRush", &SaveData::goldRush},
};

template <>
constexpr auto kKeys<BuildSpotSaveData> = std::tuple{
    Key{"BuildingDataIndex", &BuildSpotSaveData::buildingDataIndex},
    Key{"Index", &BuildSpotSaveData::index},
    Key{"TownHallLevelToBuild", &BuildSpotSaveData::townHallLevelToBuild},
    Key{"PositionX", &BuildSpotSaveData::positionX},
    Key{"PositionY", &BuildSpotSaveData::positionY},
    Key{"Level", &BuildSpotSaveData::level},
    Key{"SelectedBuildOptionIndexes", &BuildSpotSaveData::selectedBuildOptionIndexes},
    Key{"NightsSurvived", &BuildSpotSaveData::nightsSurvived},
    Key{"IsFree", &BuildSpotSaveData::isFree},
};
template <>
constexpr auto kKeys<SpawnedPerkSaveData> = std::tuple{
    Key{"PerkDataIndex", &SpawnedPerkSaveData::perkDataIndex},
    Key{"IsUsed", &SpawnedPerkSaveData::isUsed},
};
template <>
constexpr auto kKeys<DrawnPerkSaveData> = std::make_tuple(Key{"PerkDataIndex", &DrawnPerkSaveData::perkDataIndex});
template <>
constexpr auto kKeys<SelectedBloodTrialSaveData> = std::make_tuple(Key{"Index", &SelectedBloodTrialSaveData::index});
template <>
constexpr auto kKeys<LevelSessionSaveData> = std::tuple{
    Key{"ChapterIndex", &LevelSessionSaveData::chapterIndex},
    Key{"LevelIndex", &LevelSessionSaveData::levelIndex},
    Key{"WaveIndex", &LevelSessionSaveData::waveIndex},
    Key{"Money", &LevelSessionSaveData::money},
    Key{"BuildSpots", &LevelSessionSaveData::buildSpots},
    Key{"SpawnedPerks", &LevelSessionSaveData::spawnedPerks},
    Key{"CurrentDrawnPerks", &LevelSessionSaveData::currentDrawnPerks},
    Key{"PlayerSelectedPerksAmount", &LevelSessionSaveData::playerSelectedPerksAmount},
    Key{"UpgradeRedrawUsed", &LevelSessionSaveData::upgradeRedrawUsed},
    Key{"SelectedBloodTrials", &LevelSessionSaveData::selectedBloodTrials},
};

template <class Record, class Visit>
void ForEachKey(Record& record, Visit visit) {
  std::apply([&](const auto&... key) { (visit(key.name, record.*key.member), ...); },
             kKeys<std::remove_const_t<Record>>);
}

// Writing.

std::string Written(bool value) { return value ? "true" : "false"; }
std::string Written(int value) { return std::to_string(value); }
std::string Written(const std::string& value) { return Json(value).dump(); }
std::string Written(TimeSpan value) { return Written(FormatTimeSpan(value)); }
std::string Written(DateTime value) { return Written(FormatIsoDate(value)); }

/// The shortest form that reads back exactly, and always with a point.
std::string Written(float value) {
  std::array<char, 64> buffer{};
  std::string text(buffer.begin(), std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed).ptr);
  return text.find('.') == std::string::npos ? text + ".0" : text;
}

template <class T>
std::string Written(const T& value) {
  std::vector<std::string> parts;
  if constexpr (std::ranges::range<T>) {
    for (const auto& item : value) parts.push_back(Written(item));
    return fmt::format("[{}]", fmt::join(parts, ","));
  } else {
    ForEachKey(value, [&parts](const char* name, const auto& field) {
      parts.push_back(fmt::format("\"{}\":{}", name, Written(field)));
    });
    return fmt::format("{{{}}}", fmt::join(parts, ","));
  }
}

// Reading. The library throws for a boolean, a number or a text of the wrong type; `Require` does for the rest.

void Require(bool holds, std::string_view wanted) {
  if (!holds) throw std::invalid_argument(fmt::format("expected {}", wanted));
}

template <class T>
T Required(std::optional<T> value, std::string_view wanted) {
  Require(value.has_value(), wanted);
  return *value;
}

template <class Number>
Number ReadNumber(const Json& json) {
  const auto number = json.get<double>();
  Require(number >= std::numeric_limits<Number>::lowest() && number <= std::numeric_limits<Number>::max(),
          "a number that fits 32 bits");
  Require(std::is_floating_point_v<Number> || number == std::trunc(number), "a whole number");
  return static_cast<Number>(number);
}

void Read(const Json& json, bool& value) { value = json.get<bool>(); }
void Read(const Json& json, int& value) { value = ReadNumber<int>(json); }
void Read(const Json& json, float& value) { value = ReadNumber<float>(json); }
void Read(const Json& json, std::string& value) { value = json.get<std::string>(); }
void Read(const Json& json, TimeSpan& value) { value = Required(ParseTimeSpan(json.get<std::string>()), "a duration"); }
void Read(const Json& json, DateTime& value) { value = Required(ParseIsoDate(json.get<std::string>()), "a date"); }

/// A list of fixed length keeps it: further entries are dropped, and missing ones stay as they are.
template <class T>
void Read(const Json& json, T& value) {
  if constexpr (std::ranges::range<T>) {
    Require(json.is_array(), "a list");
    if constexpr (requires { value.resize(0); }) value.resize(json.size());
    for (std::size_t i = 0; i < std::min(json.size(), value.size()); ++i) Read(json[i], value[i]);
  } else {
    Require(json.is_object(), "an object");
    ForEachKey(value, [&json](const char* name, auto& field) {
      try {
        if (const auto found = json.find(name); found != json.end()) Read(*found, field);
      } catch (const std::exception& fault) {
        throw std::invalid_argument(fmt::format("{}: {}", name, fault.what()));
      }
    });
  }
}

template <class Document>
std::optional<Document> Parse(std::string_view text) {
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return std::nullopt;
  try {
    const Json json = Json::parse(text);
    if (json.is_null()) return std::nullopt;
    Document document;
    Read(json, document);
    return document;
  } catch (const std::exception& fault) {
    Log::Error("Unreadable save: {}", fault.what());
    return std::nullopt;
  }
}

}  // namespace

std::string ToJson(const SaveData& data) { return Written(data); }

std::string ToJson(const LevelSessionSaveData& data) { return Written(data); }

std::optional<SaveData> ParseSaveData(std::string_view json) { return Parse<SaveData>(json); }

std::optional<LevelSessionSaveData> ParseLevelSessionSaveData(std::string_view json) {
  return Parse<LevelSessionSaveData>(json);
}

}  // namespace bk
