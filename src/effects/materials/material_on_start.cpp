/*
 * Start hands the required material to the Renderer on the same object, which must have one.
 */
#include "effects/materials/material_on_start.h"

#include "platform/graphics/renderer.h"

VELTRANE_COMPONENT(MaterialOnStart);

void MaterialOnStart::Describe(Schema& schema) { schema.Field("material", material).Required(); }

void MaterialOnStart::Start() { GetComponent<Renderer>()->SetMaterial(material); }
