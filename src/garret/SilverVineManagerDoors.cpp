// The silver-vine garden's door: its gauges refresh only while the garden is on screen.
#include "frame/place_tables.h"
#include "garret/SilverVineManager.h"

namespace game {

void SilverVineManager::OnPlaceEnter(const std::string& place) {
  if (!silverVineOpenBool) return;
  SilverVineWaterCorutineStop();
  if (place_tables::PlaceOf(place) == place_tables::Place::SilverVine) SilverVineWaterCorutineStart();
}


// The garden's lesson keeps the player in the garden: no sideways swipe out of it.
bool SilverVineManager::HoldsOffSwipes(bool sideways) const { return sideways && silverVineTutorialBool; }

}  // namespace game
