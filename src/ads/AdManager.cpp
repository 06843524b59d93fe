// Game-over bubbles: the score of the run is kept for the bubbles that come with the ad screens.
#include "ads/AdManager.h"

namespace oink {

void AdManager::PlaceBubblesAndRunBubbleLogic(int score) { lastScore = score; }

void AdManager::CheckToResetAdShowing() {}

}  // namespace oink
