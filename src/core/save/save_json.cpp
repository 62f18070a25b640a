/*
 * Converts the main save and the level session to JSON and back. Each record type has one table of
 * keys, which `ForEachKey` walks for both directions, while `Read` and `Written` recurse through
 * lists and nested records. Reading is all or nothing: a fault anywhere is thrown up to `Parse`,
 * which logs it and returns none. Writing the main save also takes the document that it replaces,
 * so that whatever this version doesn't read is carried over. `ToJson` first reorders the old gear
 * in it, because old and new entries are paired by position.
 */
#include "core/save/save_json.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/log.h"

namespace bk {
namespace {

// Ordered, so that keys which this version doesn't know are written back in their own order.
using Json = nlohmann::ordered_json;

// Each record's keys, in the order that they are written. Reader and writer both go by these.

template <class Record, class Value>
struct JsonKey {
  const char* name;
  // A pointer to member, so that the same key serves a const record when writing and a mutable one
  // when reading.
  Value Record::*member;
};
// Lets the tables below name neither the record nor the field's type.
template <class Record, class Value>
JsonKey(const char*, Value Record::*) -> JsonKey<Record, Value>;

// A record type without a table of its own ends up here, and `std::apply` then fails to compile,
// so a forgotten table can't turn into an empty object.
template <class Record>
constexpr std::nullptr_t kKeys = nullptr;

template <>
constexpr auto kKeys<LevelSaveData> = std::make_tuple(JsonKey{"CompletedBloodTrials",
                                                              &LevelSaveData::completedBloodTrials});
template <>
constexpr auto kKeys<ChapterSaveData> = std::make_tuple(JsonKey{"Levels", &ChapterSaveData::levels});
// These names are the file's format. After a rename, the old key would count as unknown: its value
// would no longer be read, just carried along.
template <>
constexpr auto kKeys<GearSaveData> = std::tuple{
    JsonKey{"GearDataName", &GearSaveData::gearDataName},
    JsonKey{"GearDataIndex", &GearSaveData::gearDataIndex},
    JsonKey{"IsEquipped", &GearSaveData::isEquipped},
    JsonKey{"CurrentTier", &GearSaveData::currentTier},
};
template <>
constexpr auto kKeys<CurrencySaveData> = std::tuple{
    JsonKey{"Name", &CurrencySaveData::name},
    JsonKey{"Amount", &CurrencySaveData::amount},
};
template <>
constexpr auto kKeys<TownUpgradeSaveData> = std::tuple{
    JsonKey{"Name", &TownUpgradeSaveData::name},
    JsonKey{"CurrentLevel", &TownUpgradeSaveData::currentLevel},
};
template <>
constexpr auto kKeys<ClaimSaveData> = std::tuple{
    JsonKey{"IsClaimed", &ClaimSaveData::isClaimed},
    JsonKey{"AdWatched", &ClaimSaveData::adWatched},
    JsonKey{"LastClaimTime", &ClaimSaveData::lastClaimTime},
};
// A table isn't inherited with the record, so the base's keys are joined in here. Pointers to the
// base's members work on the derived record too.
template <>
constexpr auto kKeys<LootBoxSaveData> = std::tuple_cat(
    kKeys<ClaimSaveData>, std::make_tuple(JsonKey{"OpensLeftUntilPityDrop", &LootBoxSaveData::opensLeftUntilPityDrop}));
template <>
constexpr auto kKeys<PlayerTrainingStatSaveData> = std::make_tuple(JsonKey{"Level",
                                                                           &PlayerTrainingStatSaveData::level});
template <>
constexpr auto kKeys<GoldRushSaveData> = std::tuple{
    JsonKey{"LevelReachedIndex", &GoldRushSaveData::levelReachedIndex},
    JsonKey{"IsPlayed", &GoldRushSaveData::isPlayed},
    JsonKey{"LastPlayTime", &GoldRushSaveData::lastPlayTime},
};
template <>
constexpr auto kKeys<SaveData> = std::tuple{
    JsonKey{"TotalPlaytime", &SaveData::totalPlaytime},
    JsonKey{"ChapterReachedIndex", &SaveData::chapterReachedIndex},
    JsonKey{"LevelReachedIndex", &SaveData::levelReachedIndex},
    JsonKey{"LevelReachedHighestWaveCompleted", &SaveData::levelReachedHighestWaveCompleted},
    JsonKey{"Chapters", &SaveData::chapters},
    JsonKey{"OwnedGear", &SaveData::ownedGear},
    JsonKey{"Currencies", &SaveData::currencies},
    JsonKey{"TownUpgrades", &SaveData::townUpgrades},
    JsonKey{"LootBoxes", &SaveData::lootBoxes},
    JsonKey{"TimedFreeCurrencies", &SaveData::timedFreeCurrencies},
    JsonKey{"PlayerTrainingHealth", &SaveData::playerTrainingHealth},
    JsonKey{"PlayerTrainingMeleeDamage", &SaveData::playerTrainingMeleeDamage},
    JsonKey{"PlayerTrainingRangedDamage", &SaveData::playerTrainingRangedDamage},
    JsonKey{"GoldRush", &SaveData::goldRush},
};

template <>
constexpr auto kKeys<BuildSpotSaveData> = std::tuple{
    JsonKey{"BuildingDataIndex", &BuildSpotSaveData::buildingDataIndex},
    JsonKey{"Index", &BuildSpotSaveData::index},
    JsonKey{"TownHallLevelToBuild", &BuildSpotSaveData::townHallLevelToBuild},
    JsonKey{"PositionX", &BuildSpotSaveData::positionX},
    JsonKey{"PositionY", &BuildSpotSaveData::positionY},
    JsonKey{"Level", &BuildSpotSaveData::level},
    JsonKey{"SelectedBuildOptionIndexes", &BuildSpotSaveData::selectedBuildOptionIndexes},
    JsonKey{"NightsSurvived", &BuildSpotSaveData::nightsSurvived},
    JsonKey{"IsFree", &BuildSpotSaveData::isFree},
};
template <>
constexpr auto kKeys<SpawnedPerkSaveData> = std::tuple{
    JsonKey{"PerkDataIndex", &SpawnedPerkSaveData::perkDataIndex},
    JsonKey{"IsUsed", &SpawnedPerkSaveData::isUsed},
};
template <>
constexpr auto kKeys<DrawnPerkSaveData> = std::make_tuple(JsonKey{"PerkDataIndex", &DrawnPerkSaveData::perkDataIndex});
template <>
constexpr auto kKeys<SelectedBloodTrialSaveData> = std::make_tuple(JsonKey{"Index",
                                                                           &SelectedBloodTrialSaveData::index});
template <>
constexpr auto kKeys<LevelSessionSaveData> = std::tuple{
    JsonKey{"ChapterIndex", &LevelSessionSaveData::chapterIndex},
    JsonKey{"LevelIndex", &LevelSessionSaveData::levelIndex},
    JsonKey{"WaveIndex", &LevelSessionSaveData::waveIndex},
    JsonKey{"Money", &LevelSessionSaveData::money},
    JsonKey{"BuildSpots", &LevelSessionSaveData::buildSpots},
    JsonKey{"SpawnedPerks", &LevelSessionSaveData::spawnedPerks},
    JsonKey{"CurrentDrawnPerks", &LevelSessionSaveData::currentDrawnPerks},
    JsonKey{"PlayerSelectedPerksAmount", &LevelSessionSaveData::playerSelectedPerksAmount},
    JsonKey{"UpgradeRedrawUsed", &LevelSessionSaveData::upgradeRedrawUsed},
    JsonKey{"SelectedBloodTrials", &LevelSessionSaveData::selectedBloodTrials},
};

// `Record` is deduced as const when writing, but the tables are kept under the plain type. The
// fold over the comma visits keys from first to last, which fixes their order in the file.
template <class Record, class Visit>
void ForEachKey(Record& record, Visit visit) {
  std::apply([&](const auto&... key) { (visit(key.name, record.*key.member), ...); },
             kKeys<std::remove_const_t<Record>>);
}

// Writing. `previous` is the same record in the document that this one replaces, or null. What it holds that this
// version doesn't read is written back after the rest, as it was: unknown keys and entries past the end of a list.

const Json kNoPrevious;

// Returns a reference into `previous` or to the constant null, so it's valid for as long as
// `previous` is left unchanged.
const Json& Member(const Json& previous, const char* name) {
  if (!previous.is_object()) return kNoPrevious;
  const auto found = previous.find(name);
  return found == previous.end() ? kNoPrevious : *found;
}

// An entry past the end of the old list gives null, so a newly added item has nothing to carry
// over.
const Json& Entry(const Json& previous, std::size_t index) {
  return previous.is_array() && index < previous.size() ? previous[index] : kNoPrevious;
}

template <class Record>
bool IsKey(std::string_view name) {
  // `name` is a `string_view`, so this compares text, not pointers.
  return std::apply([name](const auto&... key) { return ((key.name == name) || ...); }, kKeys<Record>);
}

std::string Written(bool value, const Json& /*previous*/) { return value ? "true" : "false"; }
std::string Written(int value, const Json& /*previous*/) { return std::to_string(value); }
// A string is also a range. This overload is preferred to the template below, which would write it
// as a list of characters. `dump` adds the quotes and escapes.
std::string Written(const std::string& value, const Json& /*previous*/) { return Json(value).dump(); }
// Durations and dates become text first and get their quotes from the string overload.
std::string Written(TimeSpan value, const Json& previous) { return Written(FormatTimeSpan(value), previous); }
std::string Written(DateTime value, const Json& previous) { return Written(FormatIsoDate(value), previous); }

/// The shortest form that reads back exactly, and always with a point.
std::string Written(float value, const Json& /*previous*/) {
  // Fixed notation avoids exponents at the price of length: the largest float takes 39 digits,
  // which the buffer has ample room for. 3 is written as 3.0, and 0.25 as it is.
  std::array<char, 64> buffer{};
  std::string text(buffer.begin(), std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed).ptr);
  return text.find('.') == std::string::npos ? text + ".0" : text;
}

template <class T>
std::string Written(const T& value, const Json& previous) {
  std::vector<std::string> parts;
  if constexpr (std::ranges::range<T>) {
    std::size_t index = 0;
    // Each item is paired with the old entry at its position, so unknown keys inside that entry
    // survive as well.
    for (const auto& item : value) parts.push_back(Written(item, Entry(previous, index++)));
    // With 2 items now and 4 entries before, the last 2 are copied unchanged. A list that has
    // shrunk would thus get its old tail back, which is why `ToJson` rearranges gear beforehand.
    for (; index < (previous.is_array() ? previous.size() : 0); ++index) parts.push_back(previous[index].dump());
    return fmt::format("[{}]", fmt::join(parts, ","));
  } else {
    ForEachKey(value, [&](const char* name, const auto& field) {
      parts.push_back(fmt::format("\"{}\":{}", name, Written(field, Member(previous, name))));
    });
    if (previous.is_object()) {
      for (const auto& [name, kept] : previous.items()) {
        // Known keys were written above with their new values, and the test keeps them from
        // appearing twice. An unknown name may need escapes, so it goes through `dump`.
        if (!IsKey<T>(name)) parts.push_back(fmt::format("{}:{}", Json(name).dump(), kept.dump()));
      }
    }
    // The doubled braces stand for literal ones in fmt, around a single placeholder.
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
  // A double holds each 32-bit integer exactly, so range and wholeness can be tested before the
  // cast, which would be undefined for a value out of range. For an int, 3.0 is read as 3, while
  // 3.5 and 2147483648 are refused.
  const auto number = json.get<double>();
  // `lowest` rather than `min`, which for a float is the smallest positive value.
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
    // A vector takes the list's length, and its new items start with the defaults of their type. A
    // fixed-length type has no `resize` and skips this.
    if constexpr (requires { value.resize(0); }) value.resize(json.size());
    for (std::size_t i = 0; i < std::min(json.size(), value.size()); ++i) Read(json[i], value[i]);
  } else {
    Require(json.is_object(), "an object");
    ForEachKey(value, [&json](const char* name, auto& field) {
      try {
        // An absent key leaves the field at its default. A key that is present but null is passed
        // on and refused as the wrong type.
        if (const auto found = json.find(name); found != json.end()) Read(*found, field);
      } catch (const std::exception& fault) {
        // Each level puts its key in front, so a tier of 1.5 is reported as "OwnedGear:
        // CurrentTier: expected a whole number". The position within the list isn't named.
        throw std::invalid_argument(fmt::format("{}: {}", name, fault.what()));
      }
    });
  }
}

/// The parser quotes what it read last, which may be the rest of a huge file.
constexpr std::size_t kLongestFaultLogged = 200;

template <class Document>
std::optional<Document> Parse(std::string_view text, std::string_view documentName) {
  // Blank text, which is also what `SaveFile::Read` gives for a missing file, returns none without
  // an entry in the log.
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return std::nullopt;
  try {
    const Json json = Json::parse(text);
    // A document that is just null is treated like blank text; any other one that isn't an object
    // is a logged fault.
    if (json.is_null()) return std::nullopt;
    Document document;
    Read(json, document);
    return document;
  } catch (const std::exception& fault) {
    // This view points into `fault`, so it can't be used beyond the handler.
    const std::string_view what = fault.what();
    const std::string_view cut = what.size() > kLongestFaultLogged ? "..." : "";
    Log::Error("Unreadable {}: {}{}", documentName, what.substr(0, kLongestFaultLogged), cut);
    return std::nullopt;
  }
}

}  // namespace

std::string ToJson(const SaveData& data, const PreviousSave& previous) {
  // With exceptions turned off, text that doesn't parse gives a discarded value. That isn't an
  // object, so the save is then written without anything carried over.
  Json document = Json::parse(previous.json, nullptr, false);
  if (!document.is_object()) return Written(data, kNoPrevious);
  if (previous.gearRecords) {
    // A copy, because the next line replaces that very list in the document.
    const Json records = Member(document, "OwnedGear");
    Json& inOrder = document["OwnedGear"] = Json::array();
    // Positions 2, -1, 0, 1 turn the old list a, b, c into c, null, a, b. The three items owned
    // now are paired with c, nothing and a; b has no item and is written back after them.
    for (const int position : *previous.gearRecords) {
      inOrder.push_back(position < 0 ? kNoPrevious : Entry(records, static_cast<std::size_t>(position)));
    }
  }
  return Written(data, document);
}

// A session has no earlier document to take over from, so just the known keys are written.
std::string ToJson(const LevelSessionSaveData& data) { return Written(data, kNoPrevious); }

// The second argument only names the document in the log.
std::optional<SaveData> ParseSaveData(std::string_view json) { return Parse<SaveData>(json, "save"); }

std::optional<LevelSessionSaveData> ParseLevelSessionSaveData(std::string_view json) {
  return Parse<LevelSessionSaveData>(json, "level session");
}

}  // namespace bk
