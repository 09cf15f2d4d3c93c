/*
 * Raises one event on listeners that append to a shared string, so the text shows which handlers
 * ran, in what order and with which number. Raise returns that text and empties it, so an
 * expectation covers one outer raise.
 */
#include "support/game_test.h"

namespace {

class Listener : public Script {
public:
    static inline std::string heard;

    virtual void Hear(int number) { heard += GetName() + std::to_string(number); }
    void Notice() { heard += "!"; }
    void Fail() { throw std::runtime_error("failed"); }
};

class LoudListener : public Listener {
public:
    void Hear(int) override { heard += "LOUD"; }
};

class EventTest : public GameTest {
protected:
    std::string Raise(int number) {
        event.Raise(number, "ignored");
        return std::exchange(Listener::heard, "");
    }

    Event<int, const std::string&> event;
    Listener& a = GameObject::Create("a").AddComponent<Listener>();
    Listener& b = GameObject::Create("b").AddComponent<Listener>();
};

TEST_F(EventTest, HandlersRunInOrderAndRemovingTakesTheLastMatch) {
    event.Add(&a, &Listener::Hear);
    event.Add(&b, &Listener::Hear);
    event.Add(&a, &Listener::Hear);
    event.Add(&a, &Listener::Notice);
    EXPECT_EQ(Raise(1), "a1b1a1!");
    event.Remove(&a, &Listener::Hear);
    // b has no Notice entry, so this finds no match and changes nothing.
    event.Remove(&b, &Listener::Notice);
    EXPECT_EQ(Raise(2), "a2b2!");
    // The older a.Hear entry goes and the new one joins the end, behind b.Hear and a.Notice.
    event.AddUnique(&a, &Listener::Hear);
    EXPECT_EQ(Raise(3), "b3!a3");
}

TEST_F(EventTest, AVirtualHandlerHasOneIdentityThroughEitherClass) {
    LoudListener& loud = Add<LoudListener>();
    event.Add(static_cast<Listener*>(&loud), &Listener::Hear);
    EXPECT_EQ(Raise(1), "LOUD");
    event.Remove(&loud, &LoudListener::Hear);
    EXPECT_FALSE(event.HasSubscribers());
}

TEST_F(EventTest, ARaiseWalksASnapshotMayReenterAndSurvivesAnException) {
    // The outer raise keeps its three handlers. The inner one finds b.Fail and b.Hear and gives
    // "b2"; the outer then goes on to b.Fail and the removed a.Hear, giving "a1". Fail runs twice,
    // hence two errors.
    event.Add(this, [&](int number) {
        event.RemoveAll(this);
        event.Remove(&a, &Listener::Hear);
        event.Add(&b, &Listener::Hear);
        event.Raise(number + 1, "");
    });
    event.Add(&b, &Listener::Fail);
    event.Add(&a, &Listener::Hear);
    EXPECT_EQ(Raise(1), "b2a1");
    EXPECT_EQ(TakeErrors().Count(), 2);
}

TEST_F(EventTest, HandlersEndWithTheirComponentOrItsDisabling) {
    event.AddWhileEnabled(&a, &Listener::Hear);
    event.Add(&b, &Listener::Hear);
    b.SetEnabled(false);
    EXPECT_EQ(Raise(1), "a1b1");

    // Switching a off ends its subscription for good; switching it on again does not restore it.
    a.SetEnabled(false);
    a.SetEnabled(true);
    DestroyImmediate(b);
    EXPECT_EQ(Raise(2), "");
    EXPECT_FALSE(event.HasSubscribers());
}

}  // namespace
