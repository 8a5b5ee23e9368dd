// The QApplication of a Qt test program: made before the first test and destroyed after the
// last, while Qt's own globals still exist (a function-local static one outlives them).
#pragma once

#include "QtTestSupport.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

namespace brixo::test {

class QtTestApplication : public testing::Environment {
public:
    void SetUp() override { app_ = std::make_unique<QApplication>(argc_, argv_); }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[16] = "brixo4-test";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

inline testing::Environment* const kQtTestApplication =
    testing::AddGlobalTestEnvironment(new QtTestApplication);

} // namespace brixo::test
