/*
 * Gives a manager its scene and services, and stops the program with the manager's name when
 * either is read while still null.
 */
#include "scene/Manager.h"

#include <cstdio>
#include <cstdlib>

namespace game {

SceneContext& Manager::scene() const {
  if (!scene_) Unattached("scene()");
  return *scene_;
}

const GameServices& Manager::services() const {
  if (!services_) Unattached("services()");
  return *services_;
}

void Manager::AttachScene(SceneContext* scene, const GameServices* services, const char* name) {
  scene_ = scene;
  services_ = services;
  // Only the pointer is kept, so the text must outlive the manager.
  name_ = name;
}

void Manager::Unattached(const char* what) const {
  std::fprintf(stderr, "catcafe: %s used by %s before it joined a scene\n", what, name_);
  std::abort();
}

}  // namespace game
