#pragma once

#include "foundation/singleton_behaviour.h"

class AudioClip;
class AudioSource;
class Camera;
class ScreenBase;

/// Makes a scene's screens, keeps the open ones in a stack, and gives touches and the back key to the one on top.
/// Screens go by their object's name, and a name that is not registered is ignored.
class ScreenManager : public SingletonBehaviour<ScreenManager> {
public:
    /// The screens wake inside this class's Awake, so it comes after the managers that they use.
    static constexpr int executionOrder = -10;

    static void PlayClickSound();
    static void Log(std::string_view message) { Debug::Log("Screens: {}", message); }

    void Describe(Schema& schema) override;

    void ShowScreen(const std::string& name);
    void ShowScreenAt(const std::string& name, Vector3 worldPosition);
    void CloseScreen(const std::string& name);
    Ref<ScreenBase> GetScreen(const std::string& name) const;
    /// Throws when there is none.
    ScreenBase& GetScreenByName(const std::string& name) const;
    bool IsScreenVisible(const std::string& name) const;
    bool IsCurrentScreen(const std::string& name) const;
    Ref<ScreenBase> GetCurrentScreen() const { return currentScreen; }
    int GetScreenCount() const;
    int GetStackCount() const;

    /// The first screen of a name wins. It stays until it is destroyed or unregistered. Being switched off does not
    /// unregister it, so a screen that has no transition of its own can be closed and opened again by name.
    void RegisterScreen(ScreenBase& screen);
    void UnregisterScreen(const std::string& name) { screens.erase(name); }
    void SetCurrentScreen(Ref<ScreenBase> screen);
    /// Spreads the stack over the camera's depth, the top nearest, by changing z alone.
    void ArrangeScreens();
    /// The same along the camera's view, so that each screen keeps its place on the display.
    void ArrangeScreensOnScreen();

    /// False leaves the touch to the game. Positions are screen pixels.
    bool OnTouchBegan(int touchId, Vector3 position);
    bool OnTouchMoved(int touchId, Vector3 position);
    bool OnTouchEnded(int touchId, bool isTap, Vector3 position);

    // Requests to the current screen, which gets them only while it is fully shown.
    void Back();
    void SecondaryRequest();
    void SendValue(int value);
    void Navigate(int command);

    Ref<Camera> uiCamera;

    // What buttons and toggles use unless they have their own.
    Ref<AudioSource> sharedAudioSource;
    /// Also the sound of a press.
    Shared<AudioClip> clickClip;
    Shared<AudioClip> defaultReleaseClip;
    Shared<AudioClip> defaultPressDisabledClip;
    Shared<AudioClip> defaultReleaseDisabledClip;
    Shared<AudioClip> defaultTapClip;
    Vector2 defaultPitchRange{1, 1};

protected:
    void Awake() override;
    void Update() override;

private:
    void CreateScreen(const Ref<GameObject>& prefab);
    void OnScreenOpened(const std::string& name);
    void OnScreenHidden(const std::string& name);
    /// Also drops the screens that have been destroyed.
    void RemoveFromStack(Ref<ScreenBase> screen);
    float GetDistanceInStack(int index) const;
    Ref<ScreenBase> FindScreenAt(Vector3 position) const;
    bool TakesRequests() const;

    int uiLayer = 8;
    /// Whether ArrangeScreens follows every change of the stack.
    bool autoArrange = false;
    List<Ref<GameObject>> screenPrefabs;

    Ref<ScreenBase> currentScreen;
    std::map<std::string, Ref<ScreenBase>> screens;
    /// The last is the top.
    List<Ref<ScreenBase>> screenStack;
};
