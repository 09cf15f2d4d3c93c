#pragma once

#include "foundation/names.h"
#include "ui/screen_base.h"
#include "ui/screen_manager.h"

/// The event that the results screen raises once it is hidden. Null in a scene without that screen.
inline Event<const std::string&>* FindResultsHiddenEvent() {
    if (!ScreenManager::Exists()) return nullptr;
    const Ref<ScreenBase> results = ScreenManager::GetInstance().GetScreen(ScreenNames::results);
    return results ? &results->onHiddenNotify : nullptr;
}
