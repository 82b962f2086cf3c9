// The controller's bandwidth figures and the global limits it gives the engine.
#include "client/app/log.h"
#include "client/shaper/changed_value.h"
#include "client/shaper/shaper_settings.h"
#include "client/shaper/traffic_shaper.h"
#include "client/shaper/traffic_shaper_controller.h"
#include "client/storage/settings_catalogue.h"

#include <string>

namespace quorvel {

namespace {

// A figure from the drawer beyond what the stored units and the driver's bytes per second carry
// exactly; refused before anything changes.
bool refuse_oversized(const char* operation, qulonglong download, qulonglong upload) {
    if (download <= TrafficShaperController::max_bandwidth_kbps &&
        upload <= TrafficShaperController::max_bandwidth_kbps) {
        return false;
    }
    log_warning(std::string("[TrafficShaper] ") + operation + ": " + std::to_string(download) + "/" +
                std::to_string(upload) + " kbps is beyond the largest bandwidth of " +
                std::to_string(TrafficShaperController::max_bandwidth_kbps) + " kbps");
    return true;
}

} // namespace

void TrafficShaperController::deriveLimits(std::uint64_t& download, std::uint64_t& upload) {
    for (std::uint64_t* value : {&download, &upload}) {
        const float product = static_cast<float>(*value) * 0.85F;
        // Below 1000 kbit/s a margin would leave too little to use: the bandwidth is the limit.
        if (product >= 1000.0F) {
            *value = static_cast<std::uint64_t>(product);
        }
    }
}

bool TrafficShaperController::setLimitsFromSpeedtestResult() {
    if (!lastTestSucceeded) {
        return false;
    }
    std::uint64_t download = static_cast<std::uint64_t>(testDownload * 1000.0F);
    std::uint64_t upload = static_cast<std::uint64_t>(testUpload * 1000.0F);
    setBandwidths(download, upload);
    deriveLimits(download, upload);
    return applyLimits(true, download, upload);
}

bool TrafficShaperController::setLimitsFromBandwidth(qulonglong dl_kbps, qulonglong ul_kbps) {
    if (refuse_oversized("Limits from bandwidth", dl_kbps, ul_kbps)) {
        return false;
    }
    setBandwidths(dl_kbps, ul_kbps);
    std::uint64_t download = dl_kbps;
    std::uint64_t upload = ul_kbps;
    deriveLimits(download, upload);
    return applyLimits(false, download, upload);
}

bool TrafficShaperController::setLimitsManually(qulonglong dl_kbps, qulonglong ul_kbps) {
    if (refuse_oversized("Manual limits", dl_kbps, ul_kbps)) {
        return false;
    }
    // Limits of the user's own: no bandwidth is on record any more.
    setBandwidths(0, 0);
    return applyLimits(false, dl_kbps, ul_kbps);
}

void TrafficShaperController::setBandwidths(std::uint64_t download, std::uint64_t upload) {
    if (host.settings != nullptr) {
        store_setting(host.settings->dl_bandwidth, static_cast<qulonglong>(download));
    }
    set_changed(dlBandwidth, download, this, &TrafficShaperController::downloadBandwidthChanged);
    if (host.settings != nullptr) {
        store_setting(host.settings->ul_bandwidth, static_cast<qulonglong>(upload));
    }
    set_changed(ulBandwidth, upload, this, &TrafficShaperController::uploadBandwidthChanged);
}

bool TrafficShaperController::applyLimits(bool from_speedtest, std::uint64_t download, std::uint64_t upload,
                                          std::optional<std::chrono::system_clock::time_point> time) {
    const auto engine = host.engine();
    if (!engine) {
        return false;
    }
    const auto moment = time.value_or(host.now());
    engine->setDownloadLimit(download);
    setDownloadLimitValue(download);
    engine->setUploadLimit(upload);
    setUploadLimitValue(upload);
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(moment.time_since_epoch()).count();
    if (host.settings != nullptr) {
        store_setting(host.settings->limits_tstamp, static_cast<qlonglong>(seconds));
    }
    setLimitsTimestamp(static_cast<std::uint64_t>(seconds));
    if (host.settings != nullptr) {
        store_setting(host.settings->limits_from_speedtest, from_speedtest);
    }
    setLimitsOrigin(from_speedtest);
    return true;
}

void TrafficShaperController::raiseDownloadBandwidth(qulonglong value) {
    // Peaks are only shown; a limit operation stores the figures.
    if (value > dlBandwidth) {
        dlBandwidth = value;
        emit downloadBandwidthChanged(value);
    }
}

void TrafficShaperController::raiseUploadBandwidth(qulonglong value) {
    if (value > ulBandwidth) {
        ulBandwidth = value;
        emit uploadBandwidthChanged(value);
    }
}

void TrafficShaperController::setDownloadLimitValue(std::uint64_t value) {
    set_changed(dlLimit, value, this, &TrafficShaperController::downloadLimitChanged);
}

void TrafficShaperController::setUploadLimitValue(std::uint64_t value) {
    set_changed(ulLimit, value, this, &TrafficShaperController::uploadLimitChanged);
}

void TrafficShaperController::setLimitsTimestamp(std::uint64_t value) {
    set_changed(limitsStamp, value, this, &TrafficShaperController::limitsSetTimestampChanged);
}

void TrafficShaperController::setLimitsOrigin(bool value) {
    set_changed(fromSpeedtest, value, this, &TrafficShaperController::limitsFromSpeedtestChanged);
}

} // namespace quorvel
