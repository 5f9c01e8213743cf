/*
 * Checks how numbered messages, analytics events and video-ad providers are turned into host
 * calls, without a host. Each test lets HostChannels fill a HostCall and compares the text of its
 * describe(). The bool result says whether there is a call at all, so the HostCall is read only
 * after a true result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene/HostChannels.h"

namespace {

struct ChannelCase {
    int channel;
    std::vector<int> values;
    // Null stands for a message without text. Channel 5 turns it into an empty string argument,
    // while channel 11 sends its own word "mail".
    const char* text;
    const char* expected;  // HostCall::describe(), or null for no host call
};

TEST(HostChannelsTest, EachChannelBecomesItsHostMethod) {
    // Some channels have two rows because the values change the outcome. Channel 1 becomes vibrate
    // with one value but vibratePattern with several, where {100, 50, 100, -1} splits into the
    // array [100, 50, 100] and the separate last argument -1. Channel 19 turns 1 and 0 into true
    // and false.
    const ChannelCase cases[] = {
        {1, {250}, nullptr, "vibrate(I)V 250"},
        {1, {100, 50, 100, -1}, nullptr, "vibratePattern([JI)V [100, 50, 100], -1"},
        {3, {}, nullptr, "setLoading(Z)V true"},
        {4, {}, nullptr, "setLoading(Z)V false"},
        {5, {}, nullptr, "setMssgProgress(ZLjava/lang/String;)V true, \"\""},
        {5, {}, "saving", "setMssgProgress(ZLjava/lang/String;)V true, \"saving\""},
        {9,
         {},
         "https://store.example/golf",
         "openWebView(Ljava/lang/String;)V \"https://store.example/golf\""},
        {11, {}, nullptr, "openWebView(Ljava/lang/String;)V \"mail\""},
        {12, {1}, nullptr, "gameClose(I)V 1"},
        {14, {0, 12345}, nullptr, "updateLeaderboards(II)V 0, 12345"},
        {15, {3}, nullptr, "openLeaderboards(I)V 3"},
        {16, {7}, nullptr, "updateTrophy(I)V 7"},
        {17, {}, nullptr, "openTrophy()V"},
        {18, {}, nullptr, "golfFriend_do_check()V"},
        {19, {1}, nullptr, "golfFriend_do_login(Z)V true"},
        {19, {0}, nullptr, "golfFriend_do_login(Z)V false"},
        {20, {}, nullptr, "golfFriend_do_logout()V"},
        {21, {-5}, nullptr, "golfFriend_do_friendProfile(I)V -5"},
        {22, {}, nullptr, "golfFriend_do_friendListAll()V"},
        {23, {}, nullptr, "golfFriend_do_friendListApp()V"},
        {24, {}, nullptr, "golfFriend_do_friendListNoApp()V"},
        {25, {42, 2}, "hi", "golfFriend_do_mssg(IILjava/lang/String;)V 42, 2, \"hi\""},
        {27, {}, nullptr, "openNotice()V"},
        {29, {4352}, nullptr, "setAd(I)V 4352"},
        // No host call: internal, handled elsewhere, never sent, or values missing.
        {7, {1}, nullptr, nullptr},
        {6, {}, nullptr, nullptr},
        {26, {}, nullptr, nullptr},
        {30, {}, nullptr, nullptr},
        {32, {0}, nullptr, nullptr},
        {1, {}, nullptr, nullptr},
        {12, {}, nullptr, nullptr},
        {14, {0}, nullptr, nullptr},
        {25, {1}, "x", nullptr},
    };
    for (const ChannelCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "channel " << c.channel << " with " << c.values.size() << " values");
        HostCall call;
        // An empty list goes in as null with count 0, so reading a value that is not there would
        // go through a null pointer.
        const bool made = HostChannels::describe(c.channel, c.values.empty() ? nullptr : c.values.data(),
                                                 static_cast<int>(c.values.size()), c.text, call);
        // A wrong result ends the whole table here, so the rows after it are not run.
        ASSERT_EQ(made, c.expected != nullptr);
        if (made) {
            EXPECT_EQ(call.describe(), c.expected);
        }
    }
}

// Of the categories tried, only "play mission" gets through. A null category is refused with
// false, like the unwanted ones.
TEST(HostChannelsTest, OnlyMissionAnalyticsReachTheHost) {
    HostCall call;
    EXPECT_FALSE(HostChannels::describeAnalytics("play trophy round", "Korea", "t", 1, call));
    EXPECT_FALSE(HostChannels::describeAnalytics("buy Item", "gold", "x", 1, call));
    EXPECT_FALSE(HostChannels::describeAnalytics(nullptr, "a", "b", 1, call));
    ASSERT_TRUE(HostChannels::describeAnalytics("play mission", "Korea_3", "start", 1, call));
    EXPECT_EQ(call.describe(),
              "sendGATEvent(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V \"play mission\", "
              "\"Korea_3\", \"start\", 1");
}

// Providers 0 and 1 each have a host method; 2, the first value past them, gives no call.
TEST(HostChannelsTest, VideoAdProviders) {
    HostCall call;
    ASSERT_TRUE(HostChannels::describeVideoAD(0, call));
    EXPECT_EQ(call.describe(), "showTapjoyVideoAD()V");
    ASSERT_TRUE(HostChannels::describeVideoAD(1, call));
    EXPECT_EQ(call.describe(), "showUnityVideoAD()V");
    EXPECT_FALSE(HostChannels::describeVideoAD(2, call));
}

}  // namespace
