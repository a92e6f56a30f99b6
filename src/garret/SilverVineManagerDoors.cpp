// The silver-vine garden's door: its gauges refresh only while the garden is on screen.
#include <algorithm>

#include "frame/place_tables.h"
#include "garret/SilverVineManager.h"

namespace game {

void SilverVineManager::OnPlaceEnter(const std::string& place) {
  if (!silverVineOpenBool) return;
  SilverVineWaterCorutineStop();
  if (place_tables::PlaceOf(place) == place_tables::Place::SilverVine) SilverVineWaterCorutineStart();
}


// A new day gives every plant its free watering again.
void SilverVineManager::OnNewDay() {
  if (freeWaterItem.empty()) freeWaterItem.assign(kPlants, 1);
  std::fill(freeWaterItem.begin(), freeWaterItem.end(), 1);
}

// The garden's lesson keeps the player in the garden: no sideways swipe out of it.
bool SilverVineManager::HoldsOffSwipes(bool sideways) const { return sideways && silverVineTutorialBool; }

// The bag's plant nutrients become waterings.
void SilverVineManager::OnNutrients(int cans) { AddWater(cans); }

}  // namespace game
