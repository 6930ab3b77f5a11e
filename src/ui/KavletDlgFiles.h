// Load and Save ask for files through Qt's own file dialog (not the
// desktop's), so the titles, filters and behaviour are the same everywhere
// and tests can answer it.
#pragma once

#include <QString>
#include <QStringList>

#include "controls/FileChooser.h"

class PaintThrottle;
class QWidget;

class KavletFileChooser : public FileChooser {
public:
    // The held texts of a running command reach the widgets before a file
    // dialog or a question opens over them.
    KavletFileChooser(QWidget* parent, PaintThrottle& throttle) : parent_(parent), throttle_(throttle) {}

    bool ChooseFilesToLoad(std::vector<std::string>& paths) override;
    bool ChooseFileToSave(std::string& path) override;
    bool ConfirmReplace(const std::string& path) override;
    // The PDF file for Export PDF (".pdf" added to a name without one);
    // false when the user cancelled. Replacing is asked by ConfirmReplace.
    bool ChoosePdfToWrite(std::string& path);

private:
    bool ChooseToWrite(const QString& title, const QStringList& filters, const QString& suffix, std::string& path);

    QWidget* parent_;
    PaintThrottle& throttle_;
};
