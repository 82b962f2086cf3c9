#include "client/app/step_timer.h"

#include <QPointer>
#include <QTimer>

#include <utility>

namespace quorvel {

namespace {

class QtStepTimer : public StepTimer {
public:
    QtStepTimer(QObject* owner, std::function<void()> on_timeout, Qt::TimerType type)
        : timer(new QTimer(owner)) {
        timer->setSingleShot(true);
        timer->setTimerType(type);
        QObject::connect(timer, &QTimer::timeout, timer, std::move(on_timeout));
    }
    ~QtStepTimer() override {
        if (timer) {
            timer->stop();
            timer->deleteLater();
        }
    }
    QtStepTimer(const QtStepTimer&) = delete;
    QtStepTimer& operator=(const QtStepTimer&) = delete;

    void start(std::chrono::milliseconds delay) override {
        if (timer) {
            timer->start(delay);
        }
    }
    void stop() override {
        if (timer) {
            timer->stop();
        }
    }

private:
    // The owner's destruction takes its child timer with it.
    QPointer<QTimer> timer;
};

} // namespace

std::unique_ptr<StepTimer> make_qt_step_timer(QObject* owner, std::function<void()> on_timeout) {
    return std::make_unique<QtStepTimer>(owner, std::move(on_timeout), Qt::CoarseTimer);
}

std::unique_ptr<StepTimer> make_precise_qt_step_timer(QObject* owner, std::function<void()> on_timeout) {
    return std::make_unique<QtStepTimer>(owner, std::move(on_timeout), Qt::PreciseTimer);
}

} // namespace quorvel
