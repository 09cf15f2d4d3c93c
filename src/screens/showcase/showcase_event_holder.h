#pragma once

#include "platform/scripting.h"

class ShowcaseItem;
class ShowcaseScreen;

struct ShowcaseEventHolder {
    /// An item has come to the front of the carousel.
    static inline Event<ShowcaseScreen&, ShowcaseItem&> OnChanged;
};
