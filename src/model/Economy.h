// Every price and reward of the game, in coinks: the "economy" block of tuning.json, read once
// with the content and handed to the wallet. Nothing else types these numbers.
#pragma once

namespace oink {

struct Economy {
    int rollPrice = 0;        ///< one piggy-bank roll; the bank's bar is full and its bubble shows from here
    int rankPrice = 0;        ///< one rank step of a pig
    int duplicateRefund = 0;  ///< what a roll that gives a pig already owned pays back
    int adReward = 0;         ///< what a watched rewarded ad pays
    int firstWinGift = 0;     ///< the gift of the first win's popup, towards a first rank
};

}  // namespace oink
