/*
 * Gives tests a screen that records its clicks, its back sound and its hiding in one log, and a
 * fixture that writes, spawns and opens such screens. A test acts on the screen and then compares
 * the log, whose order shows the order of events.
 */
#pragma once

#include "support/menu_test.h"

/// Notes what happens to it.
class ProbeScreen : public ScreenBase {
public:
    void PlayClickSound() override { log.push_back("back"); }
    // Hands out the log and leaves it empty, so each check sees only what happened since the one
    // before.
    List<std::string> Take() { return std::exchange(log, {}); }

protected:
    void OnClick(TouchControlBase& control, int, Ref<Camera>) override { log.push_back(control.GetName()); }
    void OnHidden() override {
        ScreenBase::OnHidden();
        log.push_back("hidden");
    }

private:
    List<std::string> log;
};

class ProbeScreenTest : public MenuTest {
protected:
    // Screens start hidden and the text is only stored here, so a test must write a screen before
    // SpawnMenus and open it afterwards. The extra fields come last and need no closing comma.
    void WriteScreen(const std::string& name, const std::string& children, const std::string& fields = "") {
        WriteAsset("prefabs/" + name + ".yaml",
                   "{name: " + name + ", prefab: ui/screen, overrides: {View: {children: [" + children +
                       "]}}, components: {ProbeScreen: {transition: ./View, startHidden: true, " + fields + "}}}");
    }
    static ProbeScreen& Get(const std::string& name) {
        return *ScreenManager::GetInstance().GetScreen(name).As<ProbeScreen>();
    }
    /// Opens a screen named "page" with these children, and gives its first `T`.
    template <class T>
    T& Show(const std::string& children) {
        WriteScreen("page", children);
        SpawnMenus("page");
        Open("page");
        return *Get("page").GetComponentInChildren<T>();
    }
    static List<std::string> TakeClicks() { return Get("page").Take(); }
};
