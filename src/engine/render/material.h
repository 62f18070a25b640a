#pragma once

#include <string_view>

#include "engine/base/color.h"
#include "engine/base/ref.h"

namespace bk {

/// One sprite's own effects. The numbers are "_Outline", "_FreezeEffect" and "_FlashAmount"; the colours are
/// "_OutlineColor" and "_FlashColor". Any other name logs an error. None of them costs a draw call.
class Material final : public Object {
 public:
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  Color GetColor(std::string_view name) const;
  void SetColor(std::string_view name, Color value);

 private:
  friend class Sprite;

  static float Material::*FloatNamed(std::string_view name);
  static Color Material::*ColorNamed(std::string_view name);

  float _outline = 0;
  float _freezeEffect = 0;
  float _flashAmount = 0;
  Color _outlineColor;
  Color _flashColor;
};

}  // namespace bk
