#include "client/ping/rtt_samples_generator.h"

namespace quorvel {

RTT_SamplesGenerator::RTT_SamplesGenerator(QObject* parent, std::int64_t ignore_seconds, bool aggregate)
    : QObject(parent)
    , store(nullptr, ignore_seconds, aggregate) {
    // Automatic: producers call on the generator's thread, so the generator re-emits inside the
    // store's emission, under the store's lock.
    connect(&store, &RTT_Samples::sampleAdded, this, &RTT_SamplesGenerator::sampleAdded);
    connect(&store, &RTT_Samples::samplesCleared, this, &RTT_SamplesGenerator::samplesCleared);
}

} // namespace quorvel

#include "moc_rtt_samples_generator.cpp"
