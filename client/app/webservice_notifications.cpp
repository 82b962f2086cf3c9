#include "client/app/webservice_notifications.h"

#include "client/app/gui_thread.h"
#include "client/app/quorvel_app.h"
#include "client/services/alerts_receiver.h"
#include "libquorvel/webservice/server_events.h"

namespace quorvel {

void on_authentication_expired() {
    QuorvelApp* app = QuorvelApp::instance();
    post_to_gui_thread(app, [app] { app->handleAuthenticationExpired(); });
}

void on_password_expired() {
    QuorvelApp* app = QuorvelApp::instance();
    post_to_gui_thread(app, [app] { app->handlePasswordExpired(); });
}

void install_webservice_notification_handlers() {
    quorvel_webservice_on_alert_received = &AlertsReceiver::on_alert_received;
    quorvel_webservice_on_authentication_expired = &on_authentication_expired;
    quorvel_webservice_on_password_expired = &on_password_expired;
}

} // namespace quorvel
