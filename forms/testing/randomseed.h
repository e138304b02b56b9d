#pragma once

#include <QRandomGenerator>
#include <QtGlobal>

namespace testing {

// The seed of a random session: RANDOM_SEED where set, so that a failure can be replayed, else a
// new one. Printed either way.
inline quint32 randomSessionSeed()
{
    bool ok = false;
    quint32 seed = qEnvironmentVariable("RANDOM_SEED").toUInt(&ok);
    if (!ok)
        seed = QRandomGenerator::global()->generate();
    qInfo("RANDOM_SEED=%u", seed);
    return seed;
}

} // namespace testing
