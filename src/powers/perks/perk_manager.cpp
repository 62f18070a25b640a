/*
 * Runs a level's perk draws, from the choice of cards to the spawning of what was picked.
 * `DrawPerks` deals a saved draw or makes a fresh one, and the panel's clicks come back to
 * `OnClickSelectPerk` or `OnClickUpgradeRedraw`. The number of answered draws ties it together: it
 * tells whether a draw is due, which is the first and which the last. The session is saved after a
 * fresh draw and after a pick, so a resumed level goes on from the same cards.
 */
#include "powers/perks/perk_manager.h"

#include <algorithm>

#include "core/levels/chapter_level_data.h"
#include "core/save/save_manager.h"
#include "core/services/analytics_manager.h"
#include "core/state/game_manager.h"
#include "core/utilities/lists.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "level/level_manager.h"
#include "level/waves/wave_manager.h"
#include "powers/perks/draw_perks.h"
#include "powers/perks/perk_draw_ui.h"

namespace bk {

namespace {

const std::vector<int>& DrawNights() { return LevelManager::Instance().WaveIndexesToDrawPerks(); }

// Does nothing when the entry isn't there, so callers needn't check first.
void RemoveOne(std::vector<Ref<PerkData>>& list, const PerkData* data) {
  if (const int index = IndexOf(list, data); index >= 0) list.erase(list.begin() + index);
}

/// A perk that only acts on the draws after it, which a level's last draw has none of.
void RemoveDrawPerks(std::vector<Ref<PerkData>>& list) {
  std::erase_if(list, [](const PerkData* data) { return As<DrawPerk>(&*data->Prefab()) != nullptr; });
}

}  // namespace

REGISTER_TYPE(PerkManager, OnClickUpgradeRedraw)

int PerkManager::CreationOrder() const { return LevelManager::kOrder + 1; }

void PerkManager::OnCreate() {
  if (!ClaimInstance()) return;
  const GameManager& game = GameManager::Instance();
  if (game.IsLevelTutorialCompleted() && !_isTestingPerks) FillPoolsFromDatabase();
  // Restoring spawns the perks already owned, so it is left to the instance that has claimed its
  // place.
  if (const auto& session = game.LoadedLevelSession()) Restore(*session);
}

void PerkManager::FillPoolsFromDatabase() {
  for (std::size_t i = 0; i < _rarities.size(); ++i) _rarities[i].SetDrawWeight(_fullGameDrawWeights.at(i));
  for (const Ref<PerkData>& data : GameManager::Instance().PerkDB()) {
    // A replay of the tutorial's level starts from that level's own pools, and no card may come twice in a draw.
    auto& pool = _rarities.at(data->RarityIndex()).PerkDatas();
    if (IndexOf(pool, data) < 0) pool.push_back(data);
  }
}

void PerkManager::Restore(const LevelSessionSaveData& session) {
  const auto& database = GameManager::Instance().PerkDB();
  // `IsUsed` is set right after the spawn, ahead of the perk's first frame, where once-only perks
  // test it.
  for (const auto& saved : session.spawnedPerks) Take(*database.at(saved.perkDataIndex)).IsUsed = saved.isUsed;
  for (const auto& saved : session.currentDrawnPerks)
    _currentDrawnPerkDatas.push_back(database.at(saved.perkDataIndex));
  _playerSelectedPerksAmount = session.playerSelectedPerksAmount;
  _upgradeRedrawUsed = session.upgradeRedrawUsed;
}

bool PerkManager::CheckIfPerkSelection() const {
  const int draw = IndexOf(DrawNights(), WaveManager::Instance().CurrentWaveIndex());
  // With draws on nights 2 and 5, night 5 is draw 1, so it is due until the count of answered
  // draws reaches 2.
  return draw >= 0 && _playerSelectedPerksAmount != draw + 1;
}

int PerkManager::WavesUntilNextPerk() const {
  const int tonight = WaveManager::Instance().CurrentWaveIndex();
  for (const int night : DrawNights()) {
    // Tonight's own draw doesn't count. This takes the first later night in the list, so the
    // nights have to be in ascending order.
    if (night > tonight) return night - tonight;
  }
  return -1;
}

Sequence PerkManager::DrawPerks(bool upgradeRedraw) {
  // Cards left over from a saved session are dealt as they were, with no new roll. Only their
  // rarity has to be found again.
  if (!_currentDrawnPerkDatas.empty()) {
    _drawnRarityIndex = _currentDrawnPerkDatas.front()->RarityIndex();
  } else {
    DrawFresh(upgradeRedraw);
    // A skipped draw counts as answered, or it would be due again and the later ones would be numbered wrongly.
    const bool skipped = _currentDrawnPerkDatas.empty();
    if (skipped) ++_playerSelectedPerksAmount;
    // Saved before the cards are shown, so quitting at the sight of them doesn't bring a new draw.
    SaveManager::Instance().TrySaveLevelSession();
    if (skipped) {
      OnDrawSkipped.Raise();
      co_return;
    }
  }
  co_await _drawUI->Deal(_currentDrawnPerkDatas, _rarities[_drawnRarityIndex], _playerSelectedPerksAmount + 1,
                         CountOf(DrawNights()));
  if (CanUpgradeRedraw()) _drawUI->OfferRedraw(_drawnRarityIndex);
}

void PerkManager::DrawFresh(bool upgradeRedraw) {
  // Remembering the first draw keeps a restart from being a free reroll.
  auto& firstDraw = GameManager::Instance().FirstDrawPerkDatas;
  const bool isFirstDraw = _playerSelectedPerksAmount == 0;
  if (!isFirstDraw) firstDraw.clear();

  // An upgraded draw isn't remembered, so after a restart the first draw shows its original cards.
  if (upgradeRedraw) {
    DrawFrom(_drawnRarityIndex + 1);
  } else if (firstDraw.empty()) {
    DrawFrom(DrawRarityIndex());
    if (isFirstDraw) firstDraw = _currentDrawnPerkDatas;
  } else {
    DealRemembered(firstDraw);
    // What was shown is what the next level shows, so leaving this one doesn't draw its refills again.
    firstDraw = _currentDrawnPerkDatas;
  }
}

void PerkManager::DealRemembered(const std::vector<Ref<PerkData>>& firstDraw) {
  _drawnRarityIndex = firstDraw.front()->RarityIndex();
  _currentDrawnPerkDatas = firstDraw;
  if (!IsLastDraw()) return;
  RemoveDrawPerks(_currentDrawnPerkDatas);
  // Makes up for the draw perks just removed, up to the original number: if one of three goes, one
  // new card of the same rarity is added, if any is left.
  FillFrom(_drawnRarityIndex, CountOf(firstDraw));
}

bool PerkManager::IsLastDraw() const { return _playerSelectedPerksAmount + 1 == CountOf(DrawNights()); }

int PerkManager::DrawRarityIndex() const {
  float total = 0;
  for (const Rarity& rarity : _rarities) total += rarity.DrawWeight();
  // With weights 70, 25 and 5 the roll lies between 0 and 100. A roll of 80 isn't below 70 but is
  // below 95, so it gives index 1. A weight of 0 adds nothing to the sum, so its rarity can't be
  // hit here.
  const float roll = Random::Range(0, total);
  float sum = 0;
  for (int i = 0; i < CountOf(_rarities); ++i) {
    sum += _rarities[i].DrawWeight();
    if (roll < sum) return i;
  }
  // Reached when the roll equals the total, as it does when all weights are 0.
  return CountOf(_rarities) - 1;
}

std::vector<Ref<PerkData>> PerkManager::Candidates(int rarityIndex) const {
  // A copy, so the removals below leave the rarity's own pool whole.
  std::vector<Ref<PerkData>> candidates = _rarities.at(rarityIndex).PerkDatas();
  for (const Perk* taken : _spawnedPerks) RemoveOne(candidates, &taken->GetPerkData());
  if (IsLastDraw()) RemoveDrawPerks(candidates);
  return candidates;
}

void PerkManager::DrawFrom(int rarityIndex) {
  _drawnRarityIndex = rarityIndex;
  FillFrom(rarityIndex, kCardsPerDraw);
}

void PerkManager::FillFrom(int rarityIndex, int cards) {
  std::vector<Ref<PerkData>> candidates = Candidates(rarityIndex);
  // Cards already in the draw are left out, so a refill can't deal one twice.
  for (const PerkData* dealt : _currentDrawnPerkDatas) RemoveOne(candidates, dealt);
  // May stop short when the candidates run out. A fresh draw that ends up with no cards at all is
  // skipped by `DrawPerks`.
  while (CountOf(_currentDrawnPerkDatas) < cards && !candidates.empty()) {
    RemoveOne(candidates, _currentDrawnPerkDatas.emplace_back(Random::Pick(candidates)));
  }
}

bool PerkManager::CanUpgradeRedraw() const {
  const int above = _drawnRarityIndex + 1;
  // The higher rarity has to have a card to give, or the redraw would be used up for nothing.
  return !_upgradeRedrawUsed && HasIndex(_rarities, above) && !Candidates(above).empty();
}

void PerkManager::OnClickUpgradeRedraw() {
  if (!CanUpgradeRedraw()) return;
  // Set before `DrawPerks`, whose save then records that the redraw is gone.
  _upgradeRedrawUsed = true;
  _currentDrawnPerkDatas.clear();
  _drawUI->Clear();
  Run(DrawPerks(true));
}

void PerkManager::OnClickSelectPerk(PerkData& selected) {
  ++_playerSelectedPerksAmount;
  // Emptying the current draw marks it as answered; otherwise the next `DrawPerks` would deal
  // these cards again.
  std::vector<Ref<PerkData>> others = std::exchange(_currentDrawnPerkDatas, {});
  RemoveOne(others, &selected);
  const auto grantsAll = [](const Perk* perk) { return As<GetAllNextPerksPerk>(perk) && !perk->IsUsed; };
  // Asked before the chosen perk is spawned, so a perk that grants all cards doesn't act on the
  // draw it was picked from.
  if (std::ranges::any_of(_spawnedPerks, grantsAll)) {
    // The first of these events spends the granting perk, but the question was settled above, so
    // the remaining cards are still handed over.
    for (PerkData* other : others) OnPerkSpawned.Raise({Take(*other)});
  }

  Perk& chosen = Take(selected);
  _drawUI->Clear();
  _drawUI->GetEntity().Hide();
  OnPerkSpawned.Raise({chosen});
  OnPerkSelected.Raise({chosen});
  // Comes after all the spawning and the events, so the save holds every perk gained and any that
  // was spent.
  SaveManager::Instance().TrySaveLevelSession();
  Report(chosen);
}

Perk& PerkManager::Take(PerkData& data) { return *_spawnedPerks.emplace_back(data.SpawnPerk()); }

void PerkManager::Report(const Perk& chosen) const {
  const GameManager& game = GameManager::Instance();
  const auto* level = As<ChapterLevelData>(game.SelectedLevel);
  const bool isTutorialLevel = level && game.GetChapterIndex(*level) == 0 && game.GetLevelIndex(*level) == 0;
  // Picks in the first level of the first chapter aren't reported.
  if (isTutorialLevel) return;
  AnalyticsManager::Instance().PerkSelected(_rarities[_drawnRarityIndex].AnalyticsName(), chosen.AnalyticsName());
}

}  // namespace bk
