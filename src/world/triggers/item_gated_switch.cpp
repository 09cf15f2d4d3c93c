/*
 * On start, shows one object and destroys the other if the item store exists and reports the item
 * as active; otherwise both stay as they were set up.
 */
#include "world/triggers/item_gated_switch.h"

#include "progression/items/item_store.h"

VELTRANE_COMPONENT(ItemGatedSwitch);

void ItemGatedSwitch::Describe(Schema& schema) {
    schema.Field("shownObject", shownObject).Required();
    schema.Field("removedObject", removedObject).Required();
}

void ItemGatedSwitch::Start() {
    if (!ItemStore::Exists() || !ItemStore::GetInstance().IsItemActiveZ()) return;
    shownObject->SetActive(true);
    removedObject->SetActive(false);
    Destroy(removedObject);
}
