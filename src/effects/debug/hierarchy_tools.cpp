/*
 * Walks an object's hierarchy once and logs how many objects and components it holds.
 */
#include "effects/debug/hierarchy_tools.h"

VELTRANE_COMPONENT(HierarchyTools);

void HierarchyTools::Describe(Schema& schema) { schema.Method("LogStats", &HierarchyTools::LogStats); }

void HierarchyTools::LogStats() {
    // The visit includes the object itself, so counting starts at -1 to leave it out; its
    // components still count.
    int objects = -1;
    int components = 0;
    GetGameObject().Visit(Search::IncludeInactive, [&](GameObject& object) {
        ++objects;
        components += object.GetComponents<Component>().Count() - 1;
    });
    Debug::Log("{} holds {} objects and {} components besides their transforms", GetGameObject().GetName(), objects,
               components);
}
