#pragma once

namespace quorvel {

// The library's web-service notifications, handed to the GUI thread. They run on the I/O
// thread and only post.
void on_authentication_expired();
void on_password_expired();

// Points the library's notification variables at the handlers above; the I/O thread does so
// before the session reports ready.
void install_webservice_notification_handlers();

} // namespace quorvel
