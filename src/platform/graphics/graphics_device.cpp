/*
 * Holds the one installed back end, which Install replaces and Get lends out unowned.
 */
#include "platform/graphics/graphics_device.h"

namespace {

std::shared_ptr<GraphicsDevice> installed;

}  // namespace

GraphicsDevice* GraphicsDevice::Get() { return installed.get(); }
void GraphicsDevice::Install(std::shared_ptr<GraphicsDevice> device) { installed = std::move(device); }
