#include "tests/client/translations/marked_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel::testing {
namespace {

std::vector<std::string> texts_of(const std::string& code) {
    std::vector<std::string> found;
    for (const auto& text : unmarked_texts(code)) {
        found.push_back(std::to_string(text.line) + ": " + text.text);
    }
    return found;
}

TEST(MarkedTexts, FindsEveryUnmarkedTextOfACodeAndNothingElse) {
    const std::string code = R"code(#include "platform/some header.h"
#define WHY "a macro's words"
// "words in a comment"
/* "words in a block
   comment" */
std::string why(int mtu) {
    if (mtu == 0) return QUORVEL_TRANSLATABLE("platform", "the device (tun) is down");
    if (mtu == 1) return QUORVEL_TRANSLATABLE(
        "platform",
        "a text in "
        "two parts");
    if (mtu == 2) return platform::filled(QUORVEL_TRANSLATABLE("platform", "the MTU is %1"), {std::to_string(mtu)});
    run(QUORVEL_UNSHOWN("list tables"));
    const char quote = '"';
    if (mtu == 3) return "the device is not this user's";
    key("model name");
    return R"(raw words
 over two lines)" + std::string(" is left as it is") + "key" + "a:b";
}
)code";
    const std::vector<std::string> wanted{"15: the device is not this user's", "16: model name",
                                          "17: raw words\n over two lines", "18:  is left as it is"};
    EXPECT_EQ(texts_of(code), wanted);
}

// The texts of the platform layer and of the capture helper reach the window as a platform call
// returned them or as the helper sent them: each that reads as words is marked, as shown or as no
// window's, where it is written.
TEST(MarkedTexts, EveryTextOfThePlatformLayerAndTheHelperIsMarked) {
    const std::filesystem::path root = QUORVEL_SOURCE_DIR;
    // The fakes are the tests' own.
    const auto found =
        unmarked_texts_below({root / "platform", root / "helper"}, {root / "platform" / "fakes"});
    std::string listed;
    for (const auto& text : found) {
        listed += text + "\n";
    }
    EXPECT_TRUE(found.empty())
        << found.size() << " texts are neither marked QUORVEL_TRANSLATABLE (shown) nor QUORVEL_UNSHOWN:\n"
        << listed;
}

} // namespace
} // namespace quorvel::testing
