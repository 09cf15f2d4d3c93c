#pragma once

// What nearly every script needs. This is also the precompiled header.

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/assets/schema.h"
#include "platform/core/date_time.h"
#include "platform/core/debug.h"
#include "platform/core/json.h"
#include "platform/core/time.h"
#include "platform/math/random.h"
#include "platform/scene/event.h"
#include "platform/scene/world.h"
