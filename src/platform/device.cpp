#include "platform/device.h"

#include <SDL_locale.h>
#include <SDL_platform.h>
#include <fmt/format.h>
#include <langinfo.h>

#include <clocale>
#include <memory>
#include <string_view>

namespace bk::platform {

Device Device::Detect() {
  Device device;
  device.isIPhone = std::string_view(SDL_GetPlatform()) == "iOS";

  // The process's own locale is left alone, so that files are read the same way on every device.
  if (const locale_t culture = newlocale(LC_NUMERIC_MASK, "", nullptr)) {
    device.decimalSeparator = nl_langinfo_l(RADIXCHAR, culture);
    freelocale(culture);
  }

  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
  for (const SDL_Locale* locale = locales.get(); locale && locale->language; ++locale) {
    device.languages.push_back(locale->country ? fmt::format("{}-{}", locale->language, locale->country)
                                               : locale->language);
  }
  return device;
}

}  // namespace bk::platform
