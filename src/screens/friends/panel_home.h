#pragma once

#include "platform/scripting.h"

/// Invites the player to connect the social services. The screens that need it borrow it.
class PanelHome : public Script {};
