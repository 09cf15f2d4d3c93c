/*
 * Adds the duration to the fields that ItemBase describes.
 */
#include "progression/items/timed_item_base.h"

void TimedItemBase::Describe(Schema& schema) {
    ItemBase::Describe(schema);
    schema.Field("duration", duration);
}
