#pragma once

#include <string>

#include "platform/core/list.h"
#include "platform/math/vector.h"
#include "platform/services/plugin.h"

/// The share sheet. The default cancels at once.
class SharePlugin : public Plugin<SharePlugin> {
public:
    /// The activity of a text that went on the clipboard, where nothing shows it: the game tells the player.
    static constexpr const char* clipboardActivity = "clipboard";

    /// The name of the activity that the player chose.
    static inline Event<const std::string&> OnFinished;
    static inline Event<> OnCancelled;
    /// The items could not be shared at all: why, in the system's words.
    static inline Event<const std::string&> OnFailed;
    /// Before OnFinished, for each picture that the sheet kept on this machine: where it went.
    static inline Event<const std::string&> OnSaved;

    /// Where the sheet points, from the top left of the screen.
    virtual void SetPopoverAnchor(Vector2 /*point*/) {}
    /// Each item is the path of a picture or a text. The files may be deleted once the answer has come.
    virtual void Share(const List<std::string>& items);
};
