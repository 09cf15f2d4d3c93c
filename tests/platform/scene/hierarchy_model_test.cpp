/*
 * Runs seeded random operations on real transforms and repeats each one on plain maps of names,
 * then compares the two. The maps must change in step with the engine: at once for moves and
 * immediate destruction, but after the next frame for delayed destruction. A tenth of the steps,
 * and the end of each seed, read the children back by range, count, place and parent.
 */
#include <random>

#include "support/game_test.h"

namespace {

class HierarchyModelTest : public GameTest {};

// Children leave their parents in many ways at once: moved elsewhere, moved back in the same frame, destroyed at once
// or at the end of the frame, and destroyed or moved while a loop reads them by their places. Whatever the mix, every
// way of reading a parent's children agrees with a plain list kept beside it, across frames in which the dead are
// freed and their memory goes to the objects made next.
TEST_F(HierarchyModelTest, EveryReadOfTheChildrenAgreesWithAPlainListWhateverLeaves) {
    // The seed fixes the whole sequence, so the seed and step printed by a failed check are enough
    // to replay it.
    for (int seed = 1; seed <= 300; ++seed) {
        std::mt19937 random(seed);
        std::map<std::string, std::vector<std::string>> model;  // by the parent's name; "" for the roots
        std::map<std::string, std::string> parentOf;
        std::map<std::string, Ref<Transform>> live;
        int made = 0;
        std::vector<std::string> pending;
        // The counter only grows within a seed, so a name is not used twice. A new root is not
        // listed in model[""]; that does no harm, since std::erase accepts a missing name and
        // check compares the children of live objects, not the roots.
        const auto make = [&] {
            const std::string name = "O" + std::to_string(made++);
            live[name] = &Spawn("{name: " + name + "}").GetTransform();
            parentOf[name] = "";
        };
        for (int i = 0; i < 12; ++i) make();
        // Needs at least one live object, or the range would end at -1. The step loop makes a new
        // object whenever fewer than three are left.
        const auto pick = [&]() -> std::string {
            auto at = live.begin();
            std::advance(at, std::uniform_int_distribution<int>(0, static_cast<int>(live.size()) - 1)(random));
            return at->first;
        };
        // Climbs from a to its root. An object counts as under itself, so one call rules out both
        // a move onto itself and a move below its own descendant.
        const auto isUnder = [&](std::string a, const std::string& b) {
            for (; !a.empty(); a = parentOf[a]) {
                if (a == b) return true;
            }
            return false;
        };
        std::function<void(const std::string&)> forget = [&](const std::string& name) {
            // Loops over a copy, because each nested call erases its child from this same vector.
            for (const std::string& child : std::vector(model[name])) forget(child);
            model.erase(name);
            // The parent has to be looked up before parentOf loses the name.
            auto& siblings = model[parentOf[name]];
            std::erase(siblings, name);
            parentOf.erase(name);
            live.erase(name);
        };
        // A failed ASSERT leaves just this lambda, so callers test HasFatalFailure afterwards to
        // stop the whole test.
        const auto check = [&](int step) {
            for (const auto& [name, transform] : live) {
                ASSERT_TRUE(transform) << seed << " " << step << " " << name;
                const std::vector<std::string>& expected = model[name];
                std::vector<std::string> found;
                for (const Ref<Transform>& child : transform->GetChildren()) found.push_back(child->GetName());
                ASSERT_EQ(found, expected) << seed << " " << step << " " << name;
                ASSERT_EQ(transform->GetChildCount(), static_cast<int>(expected.size())) << seed << " " << step;
                if (random() % 3 == 0) {
                    found.clear();
                    for (int i = 0; i < transform->GetChildCount(); ++i)
                        found.push_back(transform->GetChild(i).GetName());
                    ASSERT_EQ(found, expected) << seed << " " << step << " " << name << " by place";
                }
                const std::string up = parentOf[name];
                ASSERT_EQ(transform->GetParent() ? transform->GetParent()->GetName() : "", up);
            }
        };
        for (int step = 0; step < 200; ++step) {
            const int op = static_cast<int>(random() % 10);
            if (live.size() < 3 || op == 0) {
                make();
            } else if (op <= 4) {
                const std::string child = pick();
                const std::string to = random() % 4 == 0 ? "" : pick();
                // Such a move would close a loop in the tree, which SetParent refuses with an
                // exception. The step is simply spent.
                if (!to.empty() && isUnder(to, child)) continue;
                live[child]->SetParent(to.empty() ? nullptr : live[to]);
                // Setting the parent an object already has keeps its place among its siblings,
                // whereas a real move puts it last.
                if (parentOf[child] != to) {
                    std::erase(model[parentOf[child]], child);
                    model[to].push_back(child);
                    parentOf[child] = to;
                }
            } else if (op == 5) {
                const std::string name = pick();
                DestroyImmediate(live[name]->GetGameObject());
                forget(name);
            } else if (op == 6) {
                // By place, from the back, destroying as it goes.
                const std::string name = pick();
                Transform& parent = *live[name];
                // Going backwards, a destroyed child shifts none of the places still to be
                // visited: losing place 2 leaves 0 and 1 as they were.
                for (int i = parent.GetChildCount() - 1; i >= 0; --i) {
                    if (random() % 2) continue;
                    const std::string child = parent.GetChild(i).GetName();
                    DestroyImmediate(parent.GetChild(i).GetGameObject());
                    forget(child);
                }
            } else if (op == 7) {
                RunFrames();
                for (const std::string& name : std::exchange(pending, {})) {
                    // The name may be gone already: picked twice, destroyed at once since then, or
                    // lost along with a parent.
                    if (live.contains(name)) forget(name);
                }
            } else if (op == 8 && random() % 2) {
                const std::string name = pick();
                Destroy(live[name]->GetGameObject());
                // The object stays among its parent's children until the frame ends, so the model
                // keeps it until RunFrames has run.
                pending.push_back(name);
            } else if (op == 8) {
                const std::string name = pick();
                Transform& parent = *live[name];
                // The index moves on only past a child that stays. When X leaves [X, Y, Z] at
                // place 0, Y takes that place and is read next.
                for (int i = 0; i < parent.GetChildCount();) {
                    if (random() % 2) {
                        ++i;
                        continue;
                    }
                    const std::string child = parent.GetChild(i).GetName();
                    if (random() % 2) {
                        DestroyImmediate(parent.GetChild(i).GetGameObject());
                        forget(child);
                    } else {
                        const std::string to = pick();
                        // A move to the same parent would leave the child where it is, while the
                        // model lines below would put it last.
                        if (isUnder(to, child) || to == name) {
                            ++i;
                            continue;
                        }
                        parent.GetChild(i).SetParent(live[to]);
                        std::erase(model[name], child);
                        model[to].push_back(child);
                        parentOf[child] = to;
                    }
                }
            } else {
                check(step);
                if (HasFatalFailure()) return;
            }
        }
        check(-1);
        if (HasFatalFailure()) return;
        // Destroying the roots takes their subtrees along. The live map itself is left unchanged,
        // which keeps this iteration valid; it is made anew for the next seed.
        for (const auto& [name, transform] : live) {
            if (parentOf[name].empty()) DestroyImmediate(transform->GetGameObject());
        }
        RunFrames();
    }
}

}  // namespace
