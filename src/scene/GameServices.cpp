/*
 * Lends out the owned services as plain pointers. The view owns nothing, so neither it nor its
 * copies may be used after the owning set or the engine has gone.
 */
#include "scene/GameServices.h"

#include "platform/adverts.h"
#include "platform/engine.h"
#include "platform/datetime.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/kv_store.h"
#include "platform/localization.h"
#include "platform/phone.h"
#include "platform/purchases.h"
#include "platform/random.h"
#include "platform/reachability.h"
#include "platform/saved_games.h"
#include "platform/sound.h"

namespace game {

// Defined here because the header only forward-declares the service types, and a unique_ptr needs
// the complete type to delete what it holds.
OwnedServices::OwnedServices() = default;
OwnedServices::~OwnedServices() = default;

GameServices OwnedServices::View(platform::Engine* engine) const {
  // screenSize and captureScreen stay empty in the view; the session fills them in afterwards.
  GameServices s;
  s.engine = engine;
  s.tweens = &engine->tweens;
  s.store = store.get();
  s.dataFolder = dataFolder.get();
  s.sound = sound.get();
  s.localization = localization.get();
  s.random = random.get();
  s.zone = zone.get();
  s.deviceClock = deviceClock.get();
  s.http = http.get();
  s.reachability = reachability.get();
  s.savedGames = savedGames.get();
  s.adverts = adverts.get();
  s.purchases = purchases.get();
  s.phone = phone.get();
  return s;
}

}  // namespace game
