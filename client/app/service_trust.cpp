/*
 * Adds the CA certificates of one file to Qt's default TLS configuration and gives the same file
 * to the routing library's web service. The file is read first and an empty result throws, so the
 * configuration is touched only with certificates in hand.
 */
#include "client/app/service_trust.h"

#include "client/app/log.h"
#include "client/app/log_format.h"
#include "libquorvel/webservice/web_service.h"

#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QString>

#include <stdexcept>

namespace quorvel {

namespace {

QList<QSslCertificate> read_certificates(const std::string& path) {
    const QList<QSslCertificate> certificates = QSslCertificate::fromPath(QString::fromStdString(path));
    // fromPath reports no error of its own: a missing file and one without certificates both give
    // an empty list.
    if (certificates.isEmpty()) {
        throw std::runtime_error("Cannot read trusted certificates from \"" + path + "\"");
    }
    return certificates;
}

// Adds what is new; returns how many were.
int add_to_default_configuration(const QList<QSslCertificate>& certificates) {
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    QList<QSslCertificate> trusted = configuration.caCertificates();
    if (trusted.isEmpty()) {
        // Qt may load the system's roots on demand; a list of our own would end that, so the list
        // starts from them.
        trusted = QSslConfiguration::systemCaCertificates();
    }
    int added = 0;
    for (const QSslCertificate& certificate : certificates) {
        // The list grows as the loop runs, so a certificate repeated in the file counts once. A
        // second call with the same file adds 0 and leaves the configuration alone.
        if (!trusted.contains(certificate)) {
            trusted.append(certificate);
            ++added;
        }
    }
    if (added > 0) {
        configuration.setCaCertificates(trusted);
        QSslConfiguration::setDefaultConfiguration(configuration);
    }
    return added;
}

} // namespace

int add_default_trusted_ca_file(const std::string& path) {
    const int added = add_to_default_configuration(read_certificates(path));
    if (added > 0 && logging_enabled()) {
        log_debug_fmt(log_format("Trusting %1% certificate(s) of %2%") % added % path);
    }
    return added;
}

void trust_service_ca_file(libquorvel::WebService& web_service, const std::string& path) {
    // Goes first because it throws on an unusable file, before the web service has been given the
    // path.
    add_default_trusted_ca_file(path);
    web_service.set_trusted_ca_file__threadsafe(path);
}

} // namespace quorvel
