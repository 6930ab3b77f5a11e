// Load and Save ask for files through Qt's own file dialog (not the
// desktop's), so the titles, filters and behaviour are the same everywhere
// and tests can answer it.
#pragma once

#include "ui/FileChooser.h"

class QWidget;

class KavletFileChooser : public FileChooser {
public:
    explicit KavletFileChooser(QWidget* parent) : parent_(parent) {}

    bool ChooseFilesToLoad(std::vector<std::string>& paths) override;
    bool ChooseFileToSave(std::string& path) override;
    bool ConfirmReplace(const std::string& path) override;

private:
    QWidget* parent_;
};
