#include "client/app/webservice_notifications.h"

#include "client/app/gui_thread.h"
#include "client/app/quorvel_app.h"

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
    // The routing library does not export its web-service notification variables yet (its
    // server-events poll is still to come); once it does, they are set here.
}

} // namespace quorvel
