/*
 * Checks parsing, lookup, editing and serializing of JSON values. Most tests send a text through
 * the parser and compare what comes back, so that order, number kinds and escapes are checked in
 * both directions.
 */
#include "platform/core/json.h"

#include <gtest/gtest.h>

TEST(JsonTest, KeepsMemberOrderAndKindsThroughARoundTrip) {
    // The last number is 2^53 + 1, which a double cannot hold; it survives only if it is kept as
    // an integer. Likewise `1.0` must not shrink to `1`.
    const std::string text = R"({"z":1,"a":1.0,"m":"1","list":[true,null,{},[]],"big":9007199254740993})";
    const Json json = Json::Parse(text).value();
    EXPECT_TRUE(json.Find("z")->IsInteger());
    EXPECT_TRUE(json.Find("a")->IsFraction());
    EXPECT_TRUE(json.Find("m")->IsString());
    EXPECT_EQ(json.Serialize(), text);
}

TEST(JsonTest, IntegerTooLargeToHoldBecomesAFractionInsteadOfWrapping) {
    // 2^64 - 1 does not fit a signed 64-bit integer, and the nearest double is 2^64.
    EXPECT_EQ(Json::Parse("18446744073709551615")->AsNumber(), 0x1p64);
}

TEST(JsonTest, LaterMemberReplacesAnEarlierOneInPlace) {
    Json json = Json::Parse(R"({"a":1,"b":2,"a":3})").value();
    // The float prints as 0.1, not with the extra digits it would show as a double.
    EXPECT_EQ(json.Set("c", 0.1f).Set("b", "two").Serialize(), R"({"a":3,"b":"two","c":0.1})");

    // A wide object finds its names in an index, which grows several times on the way.
    std::string wide = "{";
    for (int member = 0; member < 300; ++member)
        wide += "\"m" + std::to_string(member) + "\":" + std::to_string(member) + ",";
    const Json parsed = Json::Parse(wide + R"("m2":-1,"m299":-2,"m150":-3})").value();
    ASSERT_EQ(parsed.GetMembers().size(), 300u);
    for (const auto& [name, expected] : {std::pair{"m2", -1}, {"m299", -2}, {"m150", -3}, {"m151", 151}}) {
        EXPECT_EQ(parsed.Find(name)->AsInteger(), expected) << name;
    }
    EXPECT_EQ(parsed.GetMembers()[150].first, "m150") << "in its first place";
}

TEST(JsonTest, NestsInsideItsOwnTexts) {
    const Json inner = Json::MakeObject({{"name", "\"Ж\"\\\n"}});
    // Appending to a null value turns it into an array, here with the inner JSON as a text element
    // that gets escaped a second time.
    const Json outer = Json::Parse(Json().Append(inner.Serialize()).Serialize()).value();
    EXPECT_EQ(Json::Parse(outer.GetElements().at(0).ToText()), inner);
}

TEST(JsonTest, EveryValueHasATextFormAndTheWrongKindReadsAsNothing) {
    EXPECT_EQ(Json().ToText(), "");
    EXPECT_EQ(Json(-5).ToText(), "-5");
    EXPECT_EQ(Json("bad \xFF").Serialize(), "\"bad \uFFFD\"");
    EXPECT_FALSE(Json("5").AsNumber());
    EXPECT_FALSE(Json(5.5).AsInteger());
    EXPECT_EQ(Json(5).Find("a"), nullptr);
}

TEST(JsonTest, RejectsMalformedAndTooDeepTexts) {
    const auto nested = [](int depth) { return std::string(depth, '[') + "1" + std::string(depth, ']'); };
    // `1e999` is well formed but too large for a double.
    for (const char* text : {"", "{", "[1,]", "{a:1}", "1 2", "1e999", "<html>"})
        EXPECT_FALSE(Json::Parse(text)) << text;
    EXPECT_EQ(Json::Parse(nested(Json::maxDepth)).value().Serialize(), nested(Json::maxDepth));
    EXPECT_FALSE(Json::Parse(nested(Json::maxDepth + 1)));
    // A parser that recursed this deep without a limit could exhaust the stack.
    EXPECT_FALSE(Json::Parse(nested(200'000)));
    // The text is well formed, so it is the nesting under the member that gets it refused.
    EXPECT_FALSE(Json::Parse(R"({"deep":)" + nested(100) + R"(,"after":{"a":[1]}})"));
    // Brackets inside a text, after an escaped quote too, are no nesting.
    const std::string brackets(100, '[');
    EXPECT_EQ(Json::Parse(R"(["\")" + brackets + R"("])").value().GetElements()[0].ToText(), "\"" + brackets);
}
