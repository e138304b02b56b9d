#pragma once

#include <QObject>
#include <QTimer>

namespace forms {

// A timer control: while enabled it raises its Timer event every interval, on time. Enabling a
// running timer leaves its count alone.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject *parent);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    int interval() const { return timer_.interval(); }
    void setInterval(int milliseconds);

    // Stops it for good: the program has ended.
    void stop();

signals:
    void timer();

private:
    void update();

    QTimer timer_{this};
    bool enabled_ = true;
};

} // namespace forms
