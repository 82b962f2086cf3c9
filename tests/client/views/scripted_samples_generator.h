#pragma once

#include "client/ping/rtt_samples_generator.h"

namespace quorvel::testing {

// A sample series that a view test fills itself, with the times it chooses: the charts bind it as
// they bind the program's series and see its samples announced the same way.
class ScriptedSamplesGenerator : public RTT_SamplesGenerator {
    Q_OBJECT
public:
    explicit ScriptedSamplesGenerator(QObject* parent = nullptr);

    // Stores `value` as taken at `msecsSinceEpoch`.
    Q_INVOKABLE void push(double msecsSinceEpoch, int value);
    Q_INVOKABLE void clear();
};

} // namespace quorvel::testing
