/*
 * Reads the stored method, puts the remote default in place of "auto", and falls back to the
 * flow-filter driver when parsing fails.
 */
#include "client/storage/preferred_divert_driver.h"

#include "client/storage/disk_storage.h"

namespace quorvel {

DivertDriver preferred_divert_driver(const DiskStorage& storage, const QString& remote_default_method) {
    const QString method = storage.packet_redirection.method2.get().toString();
    const QString& chosen = method == u"auto" ? remote_default_method : method;
    return parse_divert_driver(chosen).value_or(DivertDriver::flow_filter);
}

} // namespace quorvel
