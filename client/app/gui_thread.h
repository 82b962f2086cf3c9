#pragma once

#include <QObject>

#include <functional>

namespace quorvel {

// Runs `job` on the application object's thread on a later turn of its event loop, also when
// the caller is that thread; jobs posted from one thread run in the order they were posted.
// The job is dropped when `guard` is null or is destroyed before the job's turn comes. Any
// thread may call it; it returns at once.
void post_to_gui_thread(QObject* guard, std::function<void()> job);

} // namespace quorvel
