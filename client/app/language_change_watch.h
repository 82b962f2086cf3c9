#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <functional>
#include <utility>

namespace quorvel {

// Calls its handler each time the application's language changes (a translator installed or
// removed), for texts a view reads from C++ and must read again in the new language. Main thread.
class LanguageChangeWatch : public QObject {
public:
    LanguageChangeWatch(QObject* parent, std::function<void()> handler)
        : QObject(parent)
        , handler(std::move(handler)) {
        if (QCoreApplication* application = QCoreApplication::instance()) {
            application->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange && handler) {
            handler();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> handler;
};

} // namespace quorvel
