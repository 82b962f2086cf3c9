#include "client/app/startup.h"

#include <QtQml/qqmlextensionplugin.h>

#include <exception>

Q_IMPORT_QML_PLUGIN(quorvelPlugin)

int main(int argc, char* argv[]) {
    try {
        return quorvel::run_client(argc, argv, quorvel::default_startup_services());
    } catch (const std::exception& error) {
        return quorvel::report_startup_failure(error);
    }
}
