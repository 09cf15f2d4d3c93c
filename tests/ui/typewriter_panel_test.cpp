#include "ui/text/typewriter_panel.h"

#include "platform/text/text_mesh.h"
#include "support/game_test.h"

namespace {

using TypewriterPanelTest = GameTest;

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
            if (shown != "|" && !seen.Contains(shown)) seen.push_back(shown);
            return finishes.Count() == before + 1;
        }));
        EXPECT_EQ(seen, expected);
    }
    RunSeconds(3);
    EXPECT_FALSE(panel.GetGameObject().IsActiveSelf());
}

}  // namespace
