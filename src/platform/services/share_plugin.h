#pragma once

#include <string>

#include "platform/core/list.h"
#include "platform/math/vector.h"
#include "platform/services/plugin.h"

/// The share sheet. The default cancels at once.
class SharePlugin : public Plugin<SharePlugin> {
public:
    /// The name of the activity that the player chose.
    static inline Event<const std::string&> OnFinished;
    static inline Event<> OnCancelled;
    /// Before OnFinished, for each picture that the sheet kept on this machine: where it went.
    static inline Event<const std::string&> OnSaved;

    /// Where the sheet points, from the top left of the screen.
    virtual void SetPopoverAnchor(Vector2 /*point*/) {}
    /// Each item is the path of a picture or a text. The files may be deleted once the answer has come.
    virtual void Share(const List<std::string>& items);
};
