// How Load and Save ask the user for files: the Qt dialog implements it with
// file dialogs, tests answer it directly.
#pragma once

#include <string>
#include <vector>

class FileChooser {
public:
    virtual ~FileChooser() = default;

    // The files to load, in the order chosen; false when the user cancelled.
    virtual bool ChooseFilesToLoad(std::vector<std::string>& paths) = 0;
    // The file to save to; false when the user cancelled.
    virtual bool ChooseFileToSave(std::string& path) = 0;
    // Asked before an existing file is replaced; true to replace it.
    virtual bool ConfirmReplace(const std::string& path) = 0;
};
