#pragma once

#include <memory>
#include <string>

class Camera;
class Texture2D;

/// Pictures of one camera, and links that try an app before its web page.
namespace CaptureUtil {

/// Draws the camera once into a new picture of this size.
std::shared_ptr<Texture2D> RenderToTexture(Camera& camera, int width, int height, int depthBits);
/// Opens the web page only when nothing on the device takes the app's link.
void OpenAppOrWeb(const std::string& webUrl, const std::string& appUrl);

}  // namespace CaptureUtil
