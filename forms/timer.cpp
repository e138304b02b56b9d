#include "timer.h"

namespace forms {

Timer::Timer(QObject *parent) : QObject(parent)
{
    // Coarse timers may fire up to 5% late; events promised at an interval must not.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Timer::timer);
}

void Timer::setEnabled(bool enabled)
{
    enabled_ = enabled;
    update();
}

void Timer::setInterval(int milliseconds)
{
    timer_.setInterval(milliseconds);
    update();
}

void Timer::stop()
{
    enabled_ = false;
    timer_.stop();
}

void Timer::update()
{
    const bool run = enabled_ && timer_.interval() > 0;
    if (run && !timer_.isActive())
        timer_.start();
    else if (!run)
        timer_.stop();
}

} // namespace forms
