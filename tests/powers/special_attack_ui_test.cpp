/*
 * Tests the special attack button and its dial with an attack that has phases but no effect, so
 * that only timing and display count. A throwaway gear item carries the attack with the times a
 * test asks for. Tests then tap the button, let game time run and read the countdown and the dial.
 */
#include "engine/content/register.h"
#include "engine/ui/image.h"
#include "powers/specials/special_attack.h"
#include "support/level_fixture.h"

namespace bk {

/// Has the phases and no effect.
class IdleSpecialAttack final : public SpecialAttack {
  AUTHORED(IdleSpecialAttack, SpecialAttack)
};
REGISTER_TYPE(IdleSpecialAttack)

namespace {

class SpecialAttackUITest : public LevelFixture {
 protected:
  /// As a hero with a special attack of these times.
  void StartNightWith(const std::string& times) {
    Content::Instance().Provide("templates/idle.yaml",
                                "IdleSpecialAttack: {icon: specials/thunderbolt, " + times + "}");
    Content::Instance().Provide("data/gear/idler.yaml", "{base: gear/prince, abilityPrefab: idle}");
    Saves().IsSaveBlocked = true;  // A save has no index for an item outside the database.
    StartLevel({.gear = {{"idler"}}});
    EXPECT_FALSE(Sight::Find("SpecialAttack"));
    StartNight();
  }

  static const Image& Dial() { return Sight::Find("SpecialAttack/Dial")->Get<Image>(); }
  static bool IsReady() {
    Entity* button = Sight::Find("SpecialAttack");
    // Ready means that the button can be tapped and shows neither dial nor countdown.
    return button && Sight::Reach(*button) && !Sight::Find("SpecialAttack/Dial") && Says("SpecialAttack").empty();
  }
};

TEST_F(SpecialAttackUITest, TheDialDrainsOverTheActivePhaseAndThenOverTheCooldown) {
  StartNightWith("activeTime: 4, cooldownTime: 10");
  Tap("SpecialAttack");
  RunFor(1.3);
  // Of the 4 active seconds 2.7 are left, which the label rounds up to 3.
  EXPECT_EQ(Says("SpecialAttack"), R"("3")");
  EXPECT_NEAR(Dial().FillAmount(), 2.7 / 4, 0.02);
  EXPECT_FALSE(Sight::Reach(*Sight::Find("SpecialAttack")));
  const Color activeColor = Dial().GetColor();

  RunFor(4.7);
  // Six seconds in, the active phase is over and 2 of the 10 cooldown seconds have passed, leaving
  // 8.
  EXPECT_EQ(Says("SpecialAttack"), R"("8")");
  EXPECT_NEAR(Dial().FillAmount(), 0.8, 0.02);
  EXPECT_NE(Dial().GetColor(), activeColor);
  // Reaches 14.1 seconds, just past the 14 that both phases take together.
  RunFor(8.1);
  EXPECT_TRUE(IsReady());
}

TEST_F(SpecialAttackUITest, AFinishedCooldownOrANewNightReadiesItAndAGhostCannotUseIt) {
  StartNightWith("cooldownTime: 60");
  Tap("SpecialAttack");
  EXPECT_EQ(Says("SpecialAttack"), R"("60")");
  Hero().SpawnedSpecialAttack()->FinishCooldown();
  EXPECT_TRUE(IsReady());

  Tap("SpecialAttack");
  WinNight();
  EXPECT_FALSE(Sight::Find("SpecialAttack"));
  StartNight();
  EXPECT_TRUE(IsReady());

  Kill(Hero().GetHealthSystem());
  Tap("SpecialAttack");
  // The tap on the dead hero's button must not have started the 60-second cooldown.
  EXPECT_TRUE(IsReady());
}

}  // namespace
}  // namespace bk
