// Building a town without knowing where a level's spots lie.

#include "combat/buildings/building.h"
#include "combat/buildings/building_data.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "level/building/build_spot.h"
#include "level/camera/camera_controller.h"
#include "level/level_manager.h"
#include "playtest/open_level.h"
#include "playtest/vocabulary.h"

namespace bk {
namespace {

/// Within the tap area of every sign and building.
constexpr Vec2 kTapOffset{0, 0.5F};
// Game time that runs after a tap on a spot or a round of purchases, before the next command.
constexpr double kGlideSeconds = 0.4;

// Takes the first spot of that kind that World finds, in any state but Locked. A kind whose spots
// are all locked fails like one that has none.
BuildSpot& FirstOpenSpot(const std::string& kind) {
  for (BuildSpot* spot : World::FindAll<BuildSpot>()) {
    if (spot->GetBuildingData().AssetName() == kind && spot->CurrentState() != BuildSpot::State::Locked) return *spot;
  }
  throw PlayFailure("no spot for a " + kind + " is open");
}

// OpenLevel is evaluated before AddMoney can be called, so outside a level the play fails with a
// clear message.
const Command kGrant("grant MONEY", "Adds to the level's money.",
                     [](Play&, Words& words) { OpenLevel().AddMoney(words.Integer()); });

const Command kPurse("purse MONEY", "Sets the level's money.",
                     [](Play&, Words& words) { OpenLevel().SetMoney(words.Integer()); });

const Command kSpot("spot KIND", "Brings the first open spot for a kind under data/buildings into view, and taps it.",
                    [](Play& play, Words& words) {
                      const Vec2 place = FirstOpenSpot(words.Next()).Position();
                      // The camera stays within its bounds, so a spot near the edge may not end up
                      // in the middle of the screen. That is why the tap is worked out from the
                      // camera and not aimed at the centre.
                      CameraController::Instance().SetPositionWithinBounds(place);
                      // Gives the camera frames at its new place before the world position is
                      // turned into a screen point.
                      play.Game().RunFor(0.1);
                      play.GetHands().Tap(Camera::Main()->WorldToScreen(place + kTapOffset));
                      play.Game().RunFor(kGlideSeconds);
                    });

const Command kBuildAll("build-all",
                        "Buys every spot that is on offer one level, for free, taking the options in turn.",
                        [](Play& play, Words&) {
                          // Counts purchases by kind of building. It starts empty at each call, so
                          // every build-all begins with the first option again.
                          std::map<const BuildingData*, std::size_t> bought;
                          for (BuildSpot* spot : World::FindAll<BuildSpot>()) {
                            if (!spot->IsForSale()) continue;
                            // A spot with nothing built yet has no building to ask, so the options
                            // come from its prefab.
                            const Building& building =
                                spot->SpawnedBuilding() ? *spot->SpawnedBuilding() : *spot->BuildingPrefab();
                            // Yields the count before adding one. Three spots of a kind with two
                            // options get options 0, 1 and 0.
                            const std::size_t turn = bought[&spot->GetBuildingData()]++;
                            spot->Buy(static_cast<int>(turn % building.GetBuildingOptions().size()));
                          }
                          play.Game().RunFor(kGlideSeconds);
                        });

}  // namespace
}  // namespace bk
