/*
 * Sets looks as properties of the sprite's material. Selection and frost write the same outline,
 * so the later call decides it.
 */
#include "combat/effects/material_handler.h"

#include "combat/effects/flash.h"
#include "engine/content/register.h"

namespace bk {
namespace {

constexpr Color kSelectedOutline{0.4980392F, 1, 0.227451F};
constexpr Color kFrozenOutline{0, 0.5167339F, 1};
constexpr Color kHeroFlash{1.5F, 0, 0, 1.5F};

void Outline(Material& material, bool shown, Color color) {
  if (shown) material.SetColor("_OutlineColor", color);
  material.SetFloat("_Outline", shown ? 1 : 0);
}

}  // namespace

REGISTER_TYPE(MaterialHandler)

void MaterialHandler::SelectOutline(bool selected) { Outline(GetMaterial(), selected, kSelectedOutline); }

void MaterialHandler::Freeze(bool frozen) {
  Outline(GetMaterial(), frozen, kFrozenOutline);
  GetMaterial().SetFloat("_FreezeEffect", frozen ? 1 : 0);
}

void MaterialHandler::DamageFlash() {
  // Two sequences at once would both write the flash amount.
  _flash.Stop();
  // Passes the address of the template's own curve, not of a copy, since the flash reads it until
  // its end.
  _flash = Run(Flash(GetMaterial(), _isHero ? kHeroFlash : kWhite, &_flashCurve->AnimationCurve()));
}

// Hiding cuts a flash short, and what is shown again later must not come back white.
void MaterialHandler::OnDisable() { GetMaterial().SetFloat("_FlashAmount", 0); }

}  // namespace bk
