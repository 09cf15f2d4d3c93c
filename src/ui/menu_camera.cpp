#include "ui/menu_camera.h"

#include "platform/graphics/camera.h"

VELTRANE_COMPONENT(MenuCamera);

void MenuCamera::Describe(Schema& schema) { schema.Field("camera", camera).Required(); }
