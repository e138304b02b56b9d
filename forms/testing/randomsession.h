#pragma once

#include <QRandomGenerator>
#include <QString>
#include <QTest>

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

// Seeds random, then plays one action after another and checks after each what must always hold;
// stops at the first failure and says after which action.
template <typename Act, typename Check>
void playRandomSession(QRandomGenerator &random, Act act, Check check, int actions = 1000)
{
    random.seed(randomSessionSeed());
    for (int step = 1; step <= actions; ++step) {
        act();
        if (!QTest::currentTestFailed())
            check(step);
        if (QTest::currentTestFailed()) {
            qInfo("in action %d", step);
            return;
        }
    }
}

} // namespace testing
