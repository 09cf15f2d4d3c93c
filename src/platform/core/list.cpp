/*
 * Throws List's index error here, because text.h itself includes list.h.
 */
#include "platform/core/list.h"

#include <stdexcept>

#include "platform/core/text.h"

void ThrowIndexOutOfRange(int index, int count) {
    throw std::out_of_range(Text::Format("index {} is outside a list of {}", index, count));
}
