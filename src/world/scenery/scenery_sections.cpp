/*
 * Registers the component and describes its two section lists to the schema.
 */
#include "world/scenery/scenery_sections.h"

VELTRANE_COMPONENT(ScenerySections);

void ScenerySections::Describe(Schema& schema) {
    schema.Field("sections", sections);
    schema.Field("loopSections", loopSections);
}
