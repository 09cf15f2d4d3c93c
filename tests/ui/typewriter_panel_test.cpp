/*
 * Shows texts on a panel with two line children and checks what appears and how fast. The tests
 * read the child TextMesh objects frame by frame after ShowTexts, until OnFinished is counted or
 * the last text is complete. One panel serves all cases of a table, so each request must also
 * clear what the one before it left.
 */
#include "ui/text/typewriter_panel.h"

#include "platform/text/text_mesh.h"
#include "support/game_test.h"

namespace {

using TypewriterPanelTest = GameTest;

constexpr int maxFrames = 600;

TEST_F(TypewriterPanelTest, TypesOneCharacterAtATimeWithWholeTags) {
    TypewriterPanel& panel = Spawn<TypewriterPanel>(R"(
components:
  ColorFade: {}
  BlinkComponent: {period: 0.1}
  TypewriterPanel: {transition: ., promptBlink: ., lines: [./First, ./Second]}
children:
  - {name: First, components: {TextMesh: {}}}
  - {name: Second, components: {TextMesh: {}}}
)");
    const List<Ref<TextMesh>> lines = panel.GetComponentsInChildren<TextMesh>();
    const EventCounter finishes(panel.OnFinished);
    // A "<" that opens no complete tag is typed like any other character. An empty first text is
    // passed over, a third text finds no line and is dropped, and a request with nothing to show
    // still finishes.
    const std::pair<List<std::string>, List<std::string>> cases[] = {
        {{"<c>né</c>!"}, {"<c>n</c>|", "<c>né</c>|", "<c>né</c>!|"}},
        {{"<c>a</c>"}, {"<c>a</c>|"}},
        {{"1<2"}, {"1|", "1<|", "1<2|"}},
        {{"", "ab", "no line for this"}, {"|a", "|ab"}},
        {{""}, {}},
    };
    for (const auto& [texts, expected] : cases) {
        const int before = finishes.Count();
        panel.ShowTexts(texts);
        List<std::string> seen;
        EXPECT_TRUE(RunUntil([&] {
            const std::string shown = lines[0]->GetText() + "|" + lines[1]->GetText();
            // Blank frames and repeats are left out, so the list holds the distinct states in
            // their order.
            if (shown != "|" && !seen.Contains(shown)) seen.push_back(shown);
            return finishes.Count() == before + 1;
        }));
        EXPECT_EQ(seen, expected);
    }
    RunSeconds(3);
    EXPECT_FALSE(panel.GetGameObject().IsActiveSelf());
}

TEST_F(TypewriterPanelTest, ThePaceCountsEveryCharacterOfTheRequestTagsIncluded) {
    TypewriterPanel& panel = Spawn<TypewriterPanel>(R"(
components:
  ColorFade: {}
  BlinkComponent: {period: 0.1}
  TypewriterPanel: {transition: ., promptBlink: ., lines: [./First, ./Second], typingDuration: 1.2}
children:
  - {name: First, components: {TextMesh: {}}}
  - {name: Second, components: {TextMesh: {}}}
)");
    const List<Ref<TextMesh>> lines = panel.GetComponentsInChildren<TextMesh>();
    // Seconds from the first visible character to the last: 1.2 s shared by all characters, for each step after the
    // first.
    const std::tuple<List<std::string>, std::string, float> cases[] = {
        {{"abcdef"}, "abcdef", 1.2f / 6 * 5},
        {{"<c>ab</c>"}, "<c>ab</c>", 1.2f / 9},
        {{"ab", "<c>c</c>"}, "<c>c</c>", 1.2f / 10 * 2},
    };
    // In the last case each character gets 1.2 / (2 + 8) = 0.12 s, and two steps lead from "a" to
    // "c", which makes 0.24 s.
    for (const auto& [texts, last, seconds] : cases) {
        panel.ShowTexts(texts);
        ASSERT_TRUE(RunUntil([&] { return !lines[0]->GetText().empty(); }));
        int frames = 0;
        for (; frames < maxFrames && lines[texts.Count() - 1]->GetText() != last; ++frames) RunFrames();
        EXPECT_NEAR(static_cast<float>(frames) / Time::framesPerSecond, seconds, 1.5f / Time::framesPerSecond)
            << texts.front();
    }
}

}  // namespace
