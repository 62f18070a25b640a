/*
 * Keeps the renderer's list of enabled cameras in the order in which they were enabled, so that
 * the last entry is the main one.
 */
#include "engine/render/camera.h"

#include "engine/content/register.h"
#include "engine/render/renderer.h"

namespace bk {

REGISTER_TYPE(Camera)

Camera* Camera::Main() {
  const auto& cameras = Renderer::Instance()._cameras;
  return cameras.empty() ? nullptr : cameras.back();
}

void Camera::OnEnable() { Renderer::Instance()._cameras.push_back(this); }

void Camera::OnDisable() { std::erase(Renderer::Instance()._cameras, this); }

}  // namespace bk
