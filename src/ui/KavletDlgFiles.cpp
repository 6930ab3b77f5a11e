/*
 * Asks the user for file names and hands them back as encoded byte strings; nothing here opens or
 * writes a file. Each question first pushes the texts a running command holds, then runs a modal
 * box and returns false if the user declines. Both save paths share ChooseToWrite, which leaves
 * the overwrite question to a later ConfirmReplace call.
 */
#include "ui/KavletDlgFiles.h"

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

#include "ui/KavletDlgControls.h"

namespace {

// Also the title of the replace question, whichever kind of file is being written.
const QString kSaveTitle = QStringLiteral("Save Image Files");

// Qt shows a filter as "text (patterns)" and hides the patterns with
// HideNameFilterDetails, so each filter is its display text followed by
// its patterns in Qt's blank-separated syntax.
const QStringList kLoadFilters = {
    QStringLiteral("Text(*.txt;*.TXT) (*.txt *.TXT)"),
    QStringLiteral("Raw Files (*.raw;*.RAW) (*.raw *.RAW)"),
};
const QStringList kSaveFilters = {
    QStringLiteral("Text(*.txt;*.txt) (*.txt)"),
};

void SetUp(QFileDialog& dialog, const QStringList& filters)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
}

std::string LocalPath(const QString& path)
{
    // encodeName gives the bytes the file system uses; ConfirmReplace turns them back with
    // decodeName to show the name.
    return QFile::encodeName(path).toStdString();
}

}  // namespace

bool KavletFileChooser::ChooseFilesToLoad(std::vector<std::string>& paths)
{
    throttle_.PushTexts();
    QFileDialog dialog(parent_, QStringLiteral("Image Files"));
    SetUp(dialog, kLoadFilters);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Cleared only after the dialog is accepted, so cancelling leaves the caller's list as it was.
    paths.clear();
    for (const QString& file : dialog.selectedFiles())
        paths.push_back(LocalPath(file));
    return !paths.empty();
}

// A name to write to: replacing an existing file is asked by the caller
// through ConfirmReplace, once it knows the full name.
bool KavletFileChooser::ChooseToWrite(const QString& title, const QStringList& filters, const QString& suffix,
                                      std::string& path)
{
    throttle_.PushTexts();
    QFileDialog dialog(parent_, title);
    SetUp(dialog, filters);
    // Must follow SetUp, which sets "txt": an empty suffix keeps that, while "pdf" turns a typed
    // "board" into "board.pdf".
    if (!suffix.isEmpty())
        dialog.setDefaultSuffix(suffix);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Otherwise Qt would ask about an existing file itself, and ConfirmReplace would ask again.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    path = LocalPath(dialog.selectedFiles().constFirst());
    return true;
}

bool KavletFileChooser::ChooseFileToSave(std::string& path)
{
    return ChooseToWrite(kSaveTitle, kSaveFilters, QString(), path);
}

bool KavletFileChooser::ChoosePdfToWrite(std::string& path)
{
    return ChooseToWrite(QStringLiteral("Export PDF"), {QStringLiteral("PDF (*.pdf) (*.pdf)")},
                         QStringLiteral("pdf"), path);
}

bool KavletFileChooser::ConfirmReplace(const std::string& path)
{
    throttle_.PushTexts();
    const QString text = QStringLiteral("%1 already exists.\nDo you want to replace it?")
                             .arg(QFile::decodeName(path.c_str()));
    // No is the default button, so pressing Enter straight away keeps the existing file.
    return QMessageBox::question(parent_, kSaveTitle, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No)
           == QMessageBox::Yes;
}
