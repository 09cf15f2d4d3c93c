#pragma once

#include "screens/screenshot_share.h"

/// ShareScreenshot with some objects, such as the screen's buttons, left out of the picture.
inline Routine ShareScreenshotWithout(Ref<Script> runner, std::string text, List<Ref<GameObject>> hidden) {
    for (const Ref<GameObject>& object : hidden) object->SetActive(false);
    co_await runner->StartCoroutine(ShareScreenshot(text, nullptr));
    for (const Ref<GameObject>& object : hidden) object->SetActive(true);
}
