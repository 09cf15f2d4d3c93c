#pragma once

#include "ui/screen_base.h"

/// The menu of a player who has not started the game proper.
class StartMenuScreen : public ScreenBase {
public:
    /// The language screen is about to open.
    static inline Event<> OnScreenAButton;
    /// Nothing raises it.
    static inline Event<> OnEvent1;
    static inline Event<> OnQuitting;

    void Describe(Schema& schema) override;
    void OpenLink();
    void BeginQuit();
    void SocialHook();

protected:
    void Start() override;
    void OnDisable() override;
    void OnClick(TouchControlBase& control, int touchId, Ref<Camera> camera) override;

private:
    void CoverFor(const std::string& button);
    void OnCovered();
    /// Opens another screen, and comes back when that closes.
    void Visit(const std::string& screenName);
    void OnCoveredForQuit();

    std::string link = "https://veltrane.example";
    std::string lastClicked;
};
