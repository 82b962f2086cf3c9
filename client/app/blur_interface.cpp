#include "client/app/blur_interface.h"

#include <QTimer>

namespace quorvel {

BlurInterface* BlurInterface::instance() {
    // Never destroyed: posts made late in the shutdown must still find a valid context object.
    static BlurInterface* const blur = new BlurInterface;
    return blur;
}

void BlurInterface::postDisplayBlur(const QString& statusText, const QString& progressText) {
    QTimer::singleShot(0, this,
                       [this, statusText, progressText] { emit displayBlur(statusText, progressText); });
}

void BlurInterface::postHideBlur() {
    QTimer::singleShot(0, this, [this] { emit hideBlur(); });
}

void BlurInterface::postUpdateProgress(const QString& progressText, bool isFinished) {
    QTimer::singleShot(0, this,
                       [this, progressText, isFinished] { emit updateProgress(progressText, isFinished); });
}

} // namespace quorvel

#include "moc_blur_interface.cpp"
