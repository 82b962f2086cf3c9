#pragma once

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>

namespace client_bench {

// The one application object of the benchmark program, made on first use: the models' timers
// and proxies need one on this thread.
inline void ensure_application() {
    // Qt's process-wide default collator is freed at exit in the reverse order of its making, and
    // the application's destructor still reads the locale: made first, it outlives the application.
    static const bool collator_made = QString::localeAwareCompare(u"a", u"b") != 0;
    (void)collator_made;
    // So is the SQL module's list of connections, which its clean-up at the application's end reads.
    static const bool connections_made = QSqlDatabase::connectionNames().isEmpty();
    (void)connections_made;
    static int argc = 1;
    static char name[] = "client_bench";
    static char* argv[] = {name, nullptr};
    static const QCoreApplication application(argc, argv);
}

} // namespace client_bench
