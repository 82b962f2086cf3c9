#pragma once

class QQmlApplicationEngine;

namespace quorvel {

// When the environment variable "QUORVEL_SCREENSHOT" names a file, saves the first frame of the
// root window there as an image and ends the run (status 0, or 1 when the file could not be
// written). With "QUORVEL_SCREENSHOT_ITEM" naming an item (its object name), the frame saved is
// the first one that shows that item, so a check from outside can wait for a given screen. For
// checks of the views on a display with nobody watching; otherwise does nothing.
void arm_screenshot(const QQmlApplicationEngine& engine);

} // namespace quorvel
