// The base of the dialog test classes: before each test a fresh work folder
// (the trace and the history of the board land in it, never in the home
// folder), after it the check that no window outlived the test.
#pragma once

#include <QApplication>
#include <QObject>
#include <QString>
#include <QtTest>
#include <memory>

#include "WorkDir.h"

class KavletTestCase : public QObject {
    Q_OBJECT

protected:
    const ScopedWorkDir& WorkDir() const { return *workDir_; }
    // A file in the folder the test runs in.
    QString Path(const QString& name) const { return QString::fromStdString(workDir_->Run()) + "/" + name; }
    // Where the history of the board is kept during the test.
    QString StateHome() const { return QString::fromStdString(workDir_->Parent()) + "/state"; }

private Q_SLOTS:
    void init()
    {
        workDir_ = std::make_unique<ScopedWorkDir>();
        qputenv("XDG_STATE_HOME", StateHome().toLocal8Bit());
    }

    void cleanup()
    {
        workDir_.reset();
        QTRY_VERIFY2(QApplication::topLevelWidgets().isEmpty(), "a window outlived its test");
    }

private:
    std::unique_ptr<ScopedWorkDir> workDir_;
};
