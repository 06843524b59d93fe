// Events that carry what happened: every subscriber hears the same arguments in subscription
// order, and one that leaves or joins during a raise neither breaks it nor hears it twice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace oink {
namespace {

struct Smash {
    std::string what;
    int at;
};

TEST(Event, SubscribersHearTheArgumentsInOrderAndMayLeaveOrJoinDuringARaise) {
    Event<const Smash&> smashed;
    std::vector<std::string> heard;
    EventToken first = 0;
    EventToken late = 0;
    first = smashed.Subscribe([&](const Smash& s) {
        heard.push_back("first " + s.what + " " + std::to_string(s.at));
        smashed.Unsubscribe(first);  // once is enough
        late = smashed.Subscribe([&](const Smash& t) { heard.push_back("late " + t.what); });
    });
    smashed.Subscribe([&](const Smash& s) { heard.push_back("second " + s.what); });

    smashed.Raise({"melon", 3});
    EXPECT_EQ(heard, (std::vector<std::string>{"first melon 3", "second melon"}))
        << "one who joins during a raise waits for the next";
    heard.clear();
    smashed.Raise({"crate", 5});
    EXPECT_EQ(heard, (std::vector<std::string>{"second crate", "late crate"}));
    EXPECT_EQ(smashed.Count(), 2u);
    EXPECT_EQ(first, 0u) << "a removed token is cleared";
}

}  // namespace
}  // namespace oink
