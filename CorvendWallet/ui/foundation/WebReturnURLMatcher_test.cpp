#include "CorvendWallet/ui/foundation/WebReturnURLMatcher.hpp"

#include <gtest/gtest.h>

#include "CorvendWallet/setup/WebReturnURL.hpp"

namespace corvend {
namespace {

TEST(WebReturnURLMatcherTest, MatchesTheReturnAddressAndWhatLiesUnderItOnly) {
    const std::string kit(kWebReturnURL);
    struct Case {
        std::string returnURL;
        std::string address;
        bool matches;
    };
    const Case cases[] = {
        {kit, kit, true},
        {kit, kit + "/", true},
        {kit, kit + "/3ds/done?id=7", true},
        {kit, kit + "?sessionId=1", true},
        {kit, kit + "#done", true},
        {kit, kit + ".evil.com/", false},  // a longer host that starts the same
        {kit, kit + "x/", false},
        {kit, kit + ":8443/", false},
        {kit, "http://return.corvend.example/", false},  // another scheme
        {kit, "https://RETURN.corvend.example/", false},
        {kit, "https://issuer.example/?next=" + kit, false},
        {kit + "/3ds/", kit + "/3ds/finished", true},  // a return address ending in "/"
        {kit + "/3ds/", kit + "/3ds", false},
        {"", kit, false},  // no return address ends nothing
        // The scheme's default port written out is the same address; any other port is not.
        {kit, "https://return.corvend.example:443/?sessionId=s-1", true},
        {kit, "https://return.corvend.example:443", true},
        {kit, "https://return.corvend.example:0443#done", true},
        {kit, "https://return.corvend.example:80/", false},
        {kit, "https://return.corvend.example:443.evil.com/", false},
        {kit, "https://return.corvend.example:443@evil.com/", false},
        {kit, "https://return.corvend.example:99999999999443/", false},
        {"http://return.corvend.example", "http://return.corvend.example:80/x", true},
        {kit + "/3ds/", "https://return.corvend.example:443/3ds/finished", true},
        {kit + "/3ds/", "https://return.corvend.example:443/other", false},
        {"https://return.corvend.example:8443", "https://return.corvend.example:8443:443/", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WebReturnURLMatcher(c.returnURL).matches(c.address), c.matches)
            << c.returnURL << " / " << c.address;
    }
}

}  // namespace
}  // namespace corvend
