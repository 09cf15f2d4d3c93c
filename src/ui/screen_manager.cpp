/*
 * Builds screens from prefabs, files them by object name and keeps the open ones in a stack. A
 * screen's onOpen and onHiddenNotify lead back to OnScreenOpened and OnScreenHidden, which change
 * the stack and choose the current screen, so ShowScreen and CloseScreen deal with the screen
 * alone. Touches and requests then go to the current screen. References in the map and the stack
 * turn empty when a screen is destroyed, which is why the counts skip them and RemoveFromStack
 * sweeps them out.
 */
#include "ui/screen_manager.h"

#include "foundation/game_state.h"
#include "foundation/input_layer.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/picture_rate.h"
#include "platform/physics/physics.h"
#include "ui/screen_base.h"

VELTRANE_COMPONENT(ScreenManager);

void ScreenManager::Describe(Schema& schema) {
    schema.Field("uiCamera", uiCamera).Required();
    schema.Field("uiLayer", uiLayer);
    schema.Field("autoArrange", autoArrange);
    schema.Field("screenPrefabs", screenPrefabs);
    schema.Field("sharedAudioSource", sharedAudioSource);
    schema.Field("clickClip", clickClip);
    schema.Field("defaultReleaseClip", defaultReleaseClip);
    schema.Field("defaultPressDisabledClip", defaultPressDisabledClip);
    schema.Field("defaultReleaseDisabledClip", defaultReleaseDisabledClip);
    schema.Field("defaultTapClip", defaultTapClip);
    schema.Field("defaultPitchRange", defaultPitchRange);
    schema.Method("ShowScreen", &ScreenManager::ShowScreen);
    schema.Method("CloseScreen", &ScreenManager::CloseScreen);
}

void ScreenManager::Awake() {
    SingletonBehaviour::Awake();
    if (!IsRegistered()) return;
    for (const Ref<GameObject>& prefab : screenPrefabs) CreateScreen(prefab);
    // A plain assignment runs no hooks and moves nothing in the stack, so the bottom entry becomes
    // current here, not the top one.
    if (!screenStack.empty()) currentScreen = screenStack.front();
}

void ScreenManager::CreateScreen(const Ref<GameObject>& prefab) {
    // Tested on the prefab, so that a wrong entry leaves no object behind in the scene.
    if (!prefab->GetComponent<ScreenBase>()) return Debug::LogError("{} is not a screen", prefab->GetName());
    const Ref<GameObject> object = Instantiate(prefab);
    object->GetTransform().SetParent(GetTransform());
    object->GetTransform().SetLocalPosition(prefab->GetTransform().GetLocalPosition());
    // The name must be set before RegisterScreen, which files the screen under it. ShowScreen can
    // then find it by the prefab's name.
    object->SetName(prefab->GetName());
    RegisterScreen(*object->GetComponent<ScreenBase>());
}

void ScreenManager::Update() {
    if (InputLayer::GetKeyDown(KeyCode::Escape)) Back();
    // Return presses what a popup draws as its main button, where the popup takes it as its second request.
    if (InputLayer::GetKeyDown(KeyCode::Return)) SecondaryRequest();
}

void ScreenManager::PlayClickSound() {
    // Being static, this can be called when no manager exists, and then it stays silent.
    if (!Exists() || !GetInstance().sharedAudioSource) return;
    AudioSource& source = *GetInstance().sharedAudioSource;
    source.SetClip(GetInstance().clickClip);
    source.SetVolume(GameState::GetVolumeA());
    source.Play();
}

void ScreenManager::RegisterScreen(ScreenBase& screen) {
    // The entry of a destroyed screen reads as null here, so a new screen can take over its name.
    if (GetScreen(screen.GetName())) return;
    screens[screen.GetName()] = screen;
    screen.onOpen.AddUnique(this, &ScreenManager::OnScreenOpened);
    screen.onHiddenNotify.AddUnique(this, &ScreenManager::OnScreenHidden);
    // A screen that is registered again after UnregisterScreen may still be in the stack, and must
    // not stand there twice.
    RemoveFromStack(screen);
    if (!screen.HideAtStart()) screenStack.push_back(screen);
}

Ref<ScreenBase> ScreenManager::GetScreen(const std::string& name) const {
    const auto found = screens.find(name);
    return found == screens.end() ? nullptr : found->second;
}

ScreenBase& ScreenManager::GetScreenByName(const std::string& name) const {
    if (const Ref<ScreenBase> screen = GetScreen(name)) return *screen;
    throw std::out_of_range("there is no screen named " + name);
}

int ScreenManager::GetScreenCount() const {
    return static_cast<int>(std::ranges::count_if(screens, [](const auto& entry) { return bool(entry.second); }));
}

int ScreenManager::GetStackCount() const {
    return static_cast<int>(std::ranges::count_if(screenStack, [](const auto& screen) { return bool(screen); }));
}

bool ScreenManager::IsScreenVisible(const std::string& name) const {
    const Ref<ScreenBase> screen = GetScreen(name);
    return screen && screen->IsVisible();
}

bool ScreenManager::IsCurrentScreen(const std::string& name) const {
    return currentScreen && currentScreen->GetName() == name;
}

void ScreenManager::ShowScreen(const std::string& name) {
    if (const Ref<ScreenBase> screen = GetScreen(name)) screen->Open();
}

void ScreenManager::ShowScreenAt(const std::string& name, Vector3 worldPosition) {
    // Placed before it opens, so that whatever reacts to the opening finds it there. With
    // autoArrange on, the opening may still replace z with the depth of its place in the stack.
    if (const Ref<ScreenBase> screen = GetScreen(name)) screen->GetTransform().SetPosition(worldPosition);
    ShowScreen(name);
}

void ScreenManager::CloseScreen(const std::string& name) {
    if (const Ref<ScreenBase> screen = GetScreen(name)) screen->Close();
}

void ScreenManager::OnScreenOpened(const std::string& name) {
    const Ref<ScreenBase> screen = GetScreen(name);
    if (!screen) return;
    // A modal screen stays current when a plain one opens, and the new one goes just below the
    // top. With A and M in the stack and B opening, the count is 2, so B goes in at index 1 and
    // the order becomes A, B, M. The max covers a stack that the removal has left empty.
    if (currentScreen && currentScreen->IsModal() && !screen->IsModal()) {
        RemoveFromStack(screen);
        screenStack.insert(screenStack.begin() + std::max(screenStack.Count() - 1, 0), screen);
        if (autoArrange) ArrangeScreens();
    } else {
        // SetCurrentScreen returns early for the screen that is already current, so the stack
        // entry has to be ensured here.
        if (!screenStack.Contains(screen)) screenStack.push_back(screen);
        SetCurrentScreen(screen);
    }
}

void ScreenManager::OnScreenHidden(const std::string& name) {
    const Ref<ScreenBase> screen = GetScreen(name);
    if (!screen) return;
    RemoveFromStack(screen);
    if (currentScreen != screen) return;
    // Cleared first, so that SetCurrentScreen does not call EmptyHookB on the hidden screen, and
    // so that nothing stays current when the stack is empty.
    currentScreen = nullptr;
    if (!screenStack.empty()) SetCurrentScreen(screenStack.back());
}

// Takes its own copy of the reference, because OnScreenHidden passes the last stack entry, which
// is erased and pushed again below. Choosing A from A, B, C gives B, C, A. Null leaves the stack
// as it is and no screen current.
void ScreenManager::SetCurrentScreen(Ref<ScreenBase> screen) {
    if (screen == currentScreen) return;
    PictureRate::NoteChange();
    if (currentScreen) currentScreen->EmptyHookB();
    currentScreen = screen;
    if (!screen) return;
    screen->EmptyHookA();
    RemoveFromStack(screen);
    screenStack.push_back(screen);
    if (autoArrange && screenStack.Count() >= 2) ArrangeScreens();
}

void ScreenManager::RemoveFromStack(Ref<ScreenBase> screen) {
    // Given null, this removes just the entries of destroyed screens, which is how the arranging
    // methods use it.
    screenStack.RemoveIf([&](const Ref<ScreenBase>& entry) { return !entry || entry == screen; });
}

// Splits the depth between the clip planes into two more steps than there are screens, which
// leaves two steps free at the far plane and one at the near plane. With planes at 0 and 100 and
// three screens the step is 20, and the distances are 60, 40 and 20.
float ScreenManager::GetDistanceInStack(int index) const {
    const float step = (uiCamera->farClipPlane - uiCamera->nearClipPlane) / static_cast<float>(screenStack.Count() + 2);
    return uiCamera->farClipPlane - step * static_cast<float>(index + 2);
}

void ScreenManager::ArrangeScreens() {
    RemoveFromStack(nullptr);
    const Transform& eye = uiCamera->GetTransform();
    for (int i = 0; i < screenStack.Count(); ++i) {
        Transform& place = screenStack[i]->GetTransform();
        const Vector3 old = place.GetPosition();
        // The z of the forward vector tells which way the camera looks. At z -10, looking along
        // positive z, a distance of 40 puts the screen at z 30.
        place.SetPosition({old.x, old.y, eye.GetPosition().z + eye.GetForward().z * GetDistanceInStack(i)});
    }
}

void ScreenManager::ArrangeScreensOnScreen() {
    RemoveFromStack(nullptr);
    for (int i = 0; i < screenStack.Count(); ++i) {
        Transform& place = screenStack[i]->GetTransform();
        const Vector3 seen = uiCamera->WorldToScreenPoint(place.GetPosition());
        place.SetPosition(uiCamera->ScreenToWorldPoint({seen.x, seen.y, GetDistanceInStack(i)}));
    }
}

Ref<ScreenBase> ScreenManager::FindScreenAt(Vector3 position) const {
    const auto hit = Physics::Raycast(uiCamera->ScreenPointToRay(position), Mathf::Infinity, LayerMask::Of(uiLayer));
    return hit ? hit->GetTransform().GetComponent<ScreenBase>() : nullptr;
}

bool ScreenManager::OnTouchBegan(int touchId, Vector3 position) {
    // A modal current screen gets each press wherever it lands. Otherwise the press goes to the
    // screen under it, which becomes current, and one that hits no screen, or one not fully shown,
    // is left to the game.
    if (!currentScreen || !currentScreen->IsModal()) {
        const Ref<ScreenBase> touched = FindScreenAt(position);
        if (!touched || !touched->IsShown()) return false;
        SetCurrentScreen(touched);
    }
    // A click on the press may close the screen.
    const bool takesAll = !currentScreen->passUntakenTouches;
    // The result is false only if the screen did not take the press and passUntakenTouches was set
    // beforehand.
    return currentScreen->TouchBegan(touchId, *uiCamera, position) || takesAll;
}

bool ScreenManager::OnTouchMoved(int touchId, Vector3 position) {
    if (!currentScreen) return false;
    currentScreen->TouchMoved(touchId, *uiCamera, position);
    return true;
}

bool ScreenManager::OnTouchEnded(int touchId, bool isTap, Vector3 position) {
    // A click on the tap may change the current screen, and the control still needs its release.
    const Ref<ScreenBase> screen = currentScreen;
    if (!screen) return false;
    if (isTap) screen->TouchTapped(touchId, *uiCamera, position);
    // Tested again because the tap may have destroyed the screen, which empties the reference.
    if (screen) screen->TouchEnded(touchId, *uiCamera, position);
    return true;
}

bool ScreenManager::TakesRequests() const { return currentScreen && currentScreen->IsShown(); }

void ScreenManager::Back() {
    if (TakesRequests()) currentScreen->PlayClickSound();
}

void ScreenManager::SecondaryRequest() {
    if (TakesRequests()) currentScreen->SecondaryRequest();
}

void ScreenManager::SendValue(int value) {
    if (TakesRequests()) currentScreen->NoOp(value);
}

void ScreenManager::Navigate(int command) {
    if (TakesRequests()) currentScreen->Navigate(command);
}
