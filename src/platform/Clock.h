// "Today" for the program, injectable so that tests can choose the date.
#pragma once

#include <QDate>

namespace brixo {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate Today() const = 0;
};

// The local date of the system.
class SystemClock : public Clock {
public:
    QDate Today() const override { return QDate::currentDate(); }
};

// A date fixed by the caller.
class FixedClock : public Clock {
public:
    explicit FixedClock(QDate date) : date_(date) {}
    QDate Today() const override { return date_; }

private:
    QDate date_;
};

} // namespace brixo
