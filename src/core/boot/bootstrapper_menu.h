#pragma once

#include <memory>
#include <string>

#include "engine/scene/scenes.h"
#include "engine/ui/image.h"

namespace bk {

/// The boot scene: loads the save, then holds the first real scene back until the terms are accepted.
class BootstrapperMenu final : public Component {
 public:
  static constexpr const char* kTermsOfServiceAcceptedKey = "TermsOfServiceAccepted";

  static bool IsTermsOfServiceAccepted();
  void OnClickTermsOfServiceAccept();
  void OnClickOpenLink(const std::string& link) const;

 private:
  void OnFirstFrame() override;

  void LoadNextScene();
  Sequence LoadScene(std::string name);
  void Proceed();

  Ref<Entity> _termsOfServicePopup;
  Ref<Image> _loadingBarFillImage;
  float _minLoadDuration = 1;

  std::shared_ptr<SceneLoad> _sceneLoadOperation;

  AUTHORED(BootstrapperMenu, Component, _termsOfServicePopup, _loadingBarFillImage, _minLoadDuration)
};

}  // namespace bk
