#include "foundation/save_notices.h"

#include <optional>
#include <set>

#include "foundation/localization/localization.h"

namespace {

using Profile::Notice;

struct State {
    SaveNotices::Show show;
    /// Waits for the texts.
    std::optional<Notice> waiting;
    bool isStartNoticeWaiting = false;
    bool textsLoaded = false;
    /// Shown and not answered yet. The same trouble again, such as a folder deleted once more, is told by them.
    std::set<Notice> open;
};

State& Current() {
    static State state;
    return state;
}

void Show(Notice notice, std::function<void()> seen) {
    State& state = Current();
    if (!seen && state.open.contains(notice)) return;
    state.open.insert(notice);
    state.show(Localization::Get(SaveNotices::GetTextKey(notice)), [notice, seen = std::move(seen)] {
        Current().open.erase(notice);
        if (seen) seen();
    });
}

void Tell(Notice notice) {
    State& state = Current();
    if (notice == Notice::None || !state.show) return;
    if (!state.textsLoaded) {
        state.waiting = notice;
        return;
    }
    Show(notice, {});
}

void OnTextsLoaded() {
    State& state = Current();
    state.textsLoaded = true;
    const bool isStartNotice = std::exchange(state.isStartNoticeWaiting, false);
    if (const std::optional<Notice> waiting = std::exchange(state.waiting, std::nullopt)) {
        Show(*waiting, isStartNotice ? std::function<void()>(Profile::ForgetNotice) : nullptr);
    }
}

}  // namespace

void SaveNotices::Install(Notice atStart, Show show) {
    State& state = Current();
    state.show = std::move(show);
    state.waiting = atStart == Notice::None ? std::nullopt : std::optional(atStart);
    state.isStartNoticeWaiting = state.waiting.has_value();
    Localization::OnLoaded.RemoveAll(&state);
    Localization::OnLoaded.Add(&state, OnTextsLoaded);
    Profile::SetNoticeHandler(Tell);
}

std::string SaveNotices::GetTextKey(Notice notice) {
    switch (notice) {
        case Notice::None: break;
        case Notice::ValuesRestored: return "save.valuesRestored";
        case Notice::Restored: return "save.restored";
        case Notice::RestoredMissing: return "save.restoredMissing";
        case Notice::RestoredNewer: return "save.restoredNewer";
        case Notice::ChangesLost: return "save.changesLost";
        case Notice::PlayingBackup: return "save.playingBackup";
        case Notice::Lost: return "save.lost";
        case Notice::CannotOpen: return "save.cannotOpen";
        case Notice::CannotSave: return "save.cannotSave";
        case Notice::NotSavedAtQuit: return "save.notSavedAtQuit";
        case Notice::PlayingSave: return "save.playingSave";
        case Notice::FolderRemade: return "save.folderRemade";
        case Notice::FolderGone: return "save.folderGone";
        case Notice::ReadOnly: return "save.readOnly";
    }
    return "";
}

void SaveNotices::TellIfUnsaved() {
    if (Profile::SaveAll()) return;
    // The alerts that wait go with the game, so the quit tells its trouble again.
    Current().open.clear();
    // The texts of a known cause say that the latest progress is not saved, which holds at the quit too.
    const Notice trouble = Profile::GetTrouble();
    Tell(trouble == Notice::FolderGone || trouble == Notice::ReadOnly ? trouble : Notice::NotSavedAtQuit);
}
