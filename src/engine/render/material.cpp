/*
 * Looks up a sprite's effects by name. FloatNamed and ColorNamed turn a name into a pointer to a
 * member, or log an error and return null, and the getters and setters go through them. A new
 * parameter therefore needs only its field and one line in the matching lookup.
 */
#include "engine/render/material.h"

#include "platform/log.h"

namespace bk {

float Material::*Material::FloatNamed(std::string_view name) {
  if (name == "_FlashAmount") return &Material::_flashAmount;
  if (name == "_Outline") return &Material::_outline;
  if (name == "_FreezeEffect") return &Material::_freezeEffect;
  Log::Error("The sprite material has no number \"{}\"", name);
  return nullptr;
}

Color Material::*Material::ColorNamed(std::string_view name) {
  if (name == "_FlashColor") return &Material::_flashColor;
  if (name == "_OutlineColor") return &Material::_outlineColor;
  Log::Error("The sprite material has no colour \"{}\"", name);
  return nullptr;
}

// An unknown name reads as 0.
float Material::GetFloat(std::string_view name) const {
  const auto parameter = FloatNamed(name);
  return parameter ? this->*parameter : 0;
}

// An unknown name changes nothing beyond the logged error.
void Material::SetFloat(std::string_view name, float value) {
  if (const auto parameter = FloatNamed(name)) this->*parameter = value;
}

// An unknown name reads as white, which leaves a colour multiplied by it unchanged.
Color Material::GetColor(std::string_view name) const {
  const auto parameter = ColorNamed(name);
  return parameter ? this->*parameter : kWhite;
}

void Material::SetColor(std::string_view name, Color value) {
  if (const auto parameter = ColorNamed(name)) this->*parameter = value;
}

}  // namespace bk
