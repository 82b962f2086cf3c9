#include "client/app/error_interface.h"
#include "client/app/gui_thread.h"
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/notifications.h"
#include "client/app/pool_task.h"
#include "client/app/quorvel_app.h"
#include "client/apps/app.h"
#include "client/apps/network_map.h"
#include "client/models/community_servers_model.h"
#include "client/proxy/domain_name_server.h"
#include "client/storage/apps_registry.h"
#include "client/storage/icon_cache.h"

namespace quorvel {

}

} // namespace quorvel
