/*
 * Checks what combat shows on screen: poison particles, the health bar, pop-up texts, material
 * flashes and corpses. The fixture starts a level and puts one dummy with an enemy health bar far
 * up the map. Each test then changes health or starts an effect, lets game time pass with Frames
 * or RunFor, and reads the result back from the live scene. Time has to pass between cause and
 * check wherever an effect fades, rises or ends by itself.
 */
#include "combat/effects/damage_text_canvas_ui.h"
#include "combat/effects/death_effect.h"
#include "combat/effects/healthbar_ui.h"
#include "combat/effects/text_move_up_canvas_ui.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "support/dummy.h"
#include "support/level_fixture.h"

namespace bk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CombatEffectsTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    StartLevel();
    foe = SpawnDummy({.at = {0, 40}, .children = "{Bar: {base: combat/enemy-health-bar}}"});
    Frames();
  }

  /// What the pop-ups of a kind say now.
  template <class Popup>
  static std::vector<std::string> Said() {
    std::vector<std::string> said;
    for (Popup* popup : World::FindAll<Popup>()) {
      // Hidden texts are skipped, so a pop-up that exists but shows nothing adds no entry.
      for (Text* text : popup->GetEntity().template FindAllInChildren<Text>(Hidden::Skip)) {
        said.push_back(text->GetText());
      }
    }
    return said;
  }

  static float FlashOf(const Material& material) { return material.GetFloat("_FlashAmount"); }

  Ref<HealthSystem> foe;
};

TEST_F(CombatEffectsTest, PoisonTicksEachFullSecondAndOnlyAnEqualOrStrongerOneReplacesIt) {
  // The first poison ticks at 1 s and 2 s. The weaker one comes at 1.5 s and must change nothing,
  // so after 2.2 s the health is 100 - 2 * 5 = 90.
  foe->Poison(MakeHit(5), 3);
  Frames(15, 0.1);
  foe->Poison(MakeHit(4), 30);
  Frames(7, 0.1);
  EXPECT_EQ(foe->CurrentHealth(), 90);

  // An equal poison replaces the running one and counts from zero, without a second particle
  // system. After 0.9 s no full second has passed; after 3.9 s it has ticked at 1 s and 2 s only,
  // which gives 80.
  foe->Poison(MakeHit(5), 3);
  EXPECT_EQ(foe->GetEntity().FindAllInChildren<ParticleSystem>().size(), 1);
  Frames(9, 0.1);
  EXPECT_EQ(foe->CurrentHealth(), 90);
  Frames(30, 0.1);
  EXPECT_EQ(foe->CurrentHealth(), 80) << "no tick at the very end";
  EXPECT_FALSE(foe->IsPoisoned());
  EXPECT_EQ(foe->FindInChildren<ParticleSystem>(), nullptr);
}

TEST_F(CombatEffectsTest, TheBarShowsOnlyOnTheHurtAndLivingAndStaysReadable) {
  const HealthbarUI& bar = *foe->FindInChildren<HealthbarUI>();
  // Doubling the health of an unhurt dummy leaves it full at 200, so the bar stays hidden. The hit
  // of 50 then leaves 150 of 200, a fill of 0.75.
  foe->SetHealthMultiplier(2);
  EXPECT_FALSE(bar.IsShown());

  foe->GetEntity().SetRotation(Rotation::Facing(true));
  foe->GetEntity().SetLocalScale({1.4F, 1});
  foe->TakeDamage(MakeHit(50), nullptr);
  Frames();
  EXPECT_TRUE(bar.IsShown());
  EXPECT_EQ(bar.Fill(), 0.75);
  // The owner is mirrored and scaled by 1.4, and the bar has to cancel both to keep a world scale
  // of 1.
  EXPECT_FLOAT_EQ(bar.FindInChildren<Sprite>()->GetEntity().LocalToWorld().x.x, 1);

  Kill(*foe);
  EXPECT_FALSE(bar.IsShown());
}

TEST_F(CombatEffectsTest, EnemiesShowTheirDamageAndTheHeroHisDodges) {
  HealthSystem& hero = Hero().GetHealthSystem();
  const Hit silent = MakeHit(3);
  silent->showDamageText = false;
  foe->TakeDamage(silent, nullptr);
  foe->TakeDamage(MakeHit(12.9F), nullptr);
  hero.TakeDamage(MakeHit(7), nullptr);
  // A chance above 100 makes both dodge, yet only one "Dodged!" is expected. The silent hit and
  // the hit on the hero leave no text either, and 12.9 is cut to "12".
  for (HealthSystem* health : {foe.Get(), &hero}) {
    health->SetDodgeChancePct(101);
    health->TakeDamage(MakeHit(1), nullptr);
  }
  EXPECT_THAT(Said<DamageTextCanvasUI>(), testing::UnorderedElementsAre("12", "Dodged!"));
  RunFor(2.1);
  EXPECT_THAT(World::FindAll<DamageTextCanvasUI>(Hidden::Include), IsEmpty());
}

TEST_F(CombatEffectsTest, AHealShowsItsWholeAmountAndRises) {
  foe->SetCurrentHealth(95);
  // Only 5 points fit below the maximum, but the text gives the whole heal, with 12.6 rounded to
  // 13.
  HealWithPopup(*foe, 12.6F, Content::LoadTemplate<TextMoveUpCanvasUI>("combat/floating-text"));
  EXPECT_EQ(foe->CurrentHealth(), 100);
  RunFor(1.05);
  ASSERT_THAT(Said<TextMoveUpCanvasUI>(), ElementsAre("+13"));
  EXPECT_NEAR(World::FindFirst<TextMoveUpCanvasUI>()->Position().y, 40.825, 0.01);
  RunFor(0.1);
  EXPECT_THAT(Said<TextMoveUpCanvasUI>(), IsEmpty());
}

TEST_F(CombatEffectsTest, FlashesLeaveNoColourBehind) {
  auto& handler = foe->Get<MaterialHandler>();
  handler.DamageFlash();
  EXPECT_GT(FlashOf(handler.GetMaterial()), 0.5);
  RunFor(1);
  EXPECT_EQ(FlashOf(handler.GetMaterial()), 0);

  InvulnerabilityEffect& effect = Hero().GetInvulnerabilityEffect();
  effect.StartEffect({handler.GetMaterial()});
  RunFor(1);
  // Restarting with other materials while the effect runs must reset the material it leaves, or
  // the dummy would stay tinted.
  effect.StartEffect(Hero().Materials());
  RunFor(3);
  EXPECT_EQ(FlashOf(handler.GetMaterial()), 0);
  EXPECT_GT(FlashOf(*Hero().Materials().back()), 0);
  effect.StopEffect();
  Frames(2);
  EXPECT_EQ(FlashOf(*Hero().Materials().back()), 0);
}

// The curve has a single key at time 0, so its length is zero. A loop that moves on by the curve's
// length would never finish, and Frames would not return.
TEST_F(CombatEffectsTest, AnEndlessFlashWithACurveOfNoLengthDoesNotHang) {
  Content::Instance().Provide("templates/instant.yaml", "AnimationCurveHolder: {animationCurve: [0: 0.5]}");
  Material& material = foe->Get<Sprite>().GetMaterial();
  SpawnYaml("InvulnerabilityEffect: {flashCurve: instant}").Get<InvulnerabilityEffect>().StartEffect({material});
  Frames(3);
  EXPECT_EQ(FlashOf(material), 0.5);
}

TEST_F(CombatEffectsTest, ACorpsePlaysItsUnitsDeathOnceAndGoes) {
  Kill(SpawnEnemy("marcher", {10, -5}).Get<HealthSystem>());
  Frames();
  const Ref<DeathEffect> corpse = World::FindFirst<DeathEffect>();
  ASSERT_TRUE(corpse);
  EXPECT_EQ(corpse->GetAnimator().CurrentState(), "Death");
  // The reference turns null once the corpse is destroyed. It must still hold 0.1 s before the
  // clip ends and be empty 0.05 s after.
  RunFor(*corpse->GetAnimator().ClipLength("Death") - 0.1);
  EXPECT_TRUE(corpse);
  RunFor(0.15);
  EXPECT_FALSE(corpse);
}

}  // namespace
}  // namespace bk
