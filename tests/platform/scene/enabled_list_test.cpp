#include "platform/scene/enabled_list.h"

#include "support/game_test.h"

namespace {

using testing::ElementsAre;

class Stepped : public Script {};
VELTRANE_COMPONENT(Stepped);

class EnabledListTest : public GameTest {
protected:
    Stepped& Add(const std::string& name) {
        Stepped& component = GameObject::Create(name).AddComponent<Stepped>();
        list.Add(component);
        return component;
    }

    /// One walk, with an action for the component of the given name.
    List<std::string> Walk(const std::map<std::string, std::function<void()>>& actions = {}) {
        List<std::string> visited;
        list.ForEach([&](Stepped& component) {
            visited.push_back(component.GetName());
            if (const auto action = actions.find(component.GetName()); action != actions.end()) action->second();
        });
        return visited;
    }

    EnabledList<Stepped> list;
};

}  // namespace

TEST_F(EnabledListTest, KeepsTheOrderOfThoseLeftWhateverAWalkSwitchesOffOrOn) {
    Stepped& a = Add("A");
    Stepped& b = Add("B");
    Stepped& c = Add("C");
    Stepped& d = Add("D");
    b.SetEnabled(false);

    // C switches off A, which has had its turn, and D, which has not, and brings B back at the end.
    EXPECT_THAT(Walk({{"C",
                       [&] {
                           a.SetEnabled(false);
                           d.SetEnabled(false);
                           b.SetEnabled(true);
                           list.Add(b);
                       }}}),
                ElementsAre("A", "C"));
    EXPECT_THAT(Walk(), ElementsAre("C", "B"));

    a.SetEnabled(true);
    list.Add(a);
    DestroyImmediate(&c.GetGameObject());
    EXPECT_THAT(Walk(), ElementsAre("B", "A"));
    EXPECT_THAT(Walk(), ElementsAre("B", "A"));
}
