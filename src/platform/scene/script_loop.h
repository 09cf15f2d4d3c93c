#pragma once

#include "platform/scene/script.h"

/// Sends the frame messages to the running scripts, in the order in which they were enabled.
class ScriptLoop {
public:
    static void OnEnabled(Script& script);
    static void OnStopped(Script& script);
    static void OnCallDelayed(Script& script);

    /// Starts every script that has been enabled since the last call, and those that they enable in turn.
    static void StartNewScripts();
    static void FixedUpdate();
    static void Update();
    static void LateUpdate();
    /// The running scripts that have an OnGUI. It starts none, because play must not depend on drawing.
    static std::vector<Ref<Script>> GetScriptsWithGUI();

    /// All of them are alive.
    static const std::vector<Ref<Script>>& GetScriptsWithDelayedCalls();

private:
    enum ListId { ToStart, ToFixedUpdate, ToUpdate, ToLateUpdate, WithGUI, WithDelayedCalls, ListCount };

    static std::vector<Ref<Script>>& GetList(ListId list);
    /// The scripts that stopped while they were in the list, since the list last lost its stopped ones.
    static std::vector<Ref<Script>>& GetStopped(ListId list);
    static void Join(Script& script, ListId list);
    static void JoinFrameLists(Script& script);
    template <class Predicate>
    static void KeepOnly(ListId list, Predicate keep);
    static void DropStopped(ListId list);
    static void Send(ListId list, void (Script::*message)());
};
